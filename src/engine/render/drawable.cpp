/*
 * Keeps a process-wide list of the running drawables and picks from it the ones to be drawn
 * directly. Each drawable enters and leaves the list as its running state changes, and holds its
 * own iterator, so leaving needs no search. TopLevel works on a copy, so sorting and filtering do
 * not disturb the list.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/render/camera.h"

namespace {

std::list<Drawable*>& RunningDrawables() {
  // Never destroyed: templates, and the drawables in them, last until the process ends.
  static auto* running = new std::list<Drawable*>();
  return *running;
}

uint64_t drawablesMade = 0;

bool IsBelowAny(const Drawable& drawable, const std::unordered_set<const SceneObject*>& objects) {
  for (Ref<SceneObject> above = drawable.Owner()->Parent(); above; above = above->Parent()) {
    if (objects.contains(above.Pointer())) {
      return true;
    }
  }
  return false;
}

}  // namespace

Drawable::Drawable() : serial(drawablesMade++) {}

Drawable::~Drawable() {
  if (entry) {
    RunningDrawables().erase(*entry);
  }
}

void Drawable::OnRunningChanged() {
  if (IsRunning() && !entry) {
    entry = RunningDrawables().insert(RunningDrawables().end(), this);
  } else if (!IsRunning() && entry) {
    // The entry is emptied here, so the destructor does not erase the same node again.
    RunningDrawables().erase(*std::exchange(entry, std::nullopt));
  }
}

void Drawable::Describe(Fields& fields) {
  fields.Value("sortingOrder", sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
  return camera.layers.Contains(Owner()->Layer());
}

std::vector<Drawable*> Drawable::TopLevel() {
  std::vector<Drawable*> running(RunningDrawables().begin(), RunningDrawables().end());
  // The list is in order of starting to run. Sorting by serial gives a drawable that stopped and
  // ran again its old place.
  std::ranges::sort(running, {}, &Drawable::serial);
  std::unordered_set<const SceneObject*> groups;
  for (const Drawable* drawable : running) {
    if (drawable->IsGroup()) {
      groups.insert(drawable->Owner().Pointer());
    }
  }
  std::erase_if(running, [&](const Drawable* drawable) {
    // A group stays even below another group, since only the others are tested.
    return !drawable->IsGroup() && IsBelowAny(*drawable, groups);
  });
  return running;
}
