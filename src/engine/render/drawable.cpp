#include "engine/render/drawable.h"

#include <unordered_set>

#include "engine/render/camera.h"

namespace {

std::list<Drawable*>& AllDrawables() {
  // Never destroyed: templates, and the drawables in them, last until the process ends.
  static auto* all = new std::list<Drawable*>();
  return *all;
}

bool IsBelowAny(const Drawable& drawable, const std::unordered_set<const SceneObject*>& objects) {
  for (Ref<SceneObject> above = drawable.Owner()->Parent(); above; above = above->Parent()) {
    if (objects.contains(above.Pointer())) {
      return true;
    }
  }
  return false;
}

}  // namespace

Drawable::Drawable() : entry(AllDrawables().insert(AllDrawables().end(), this)) {}

Drawable::~Drawable() {
  AllDrawables().erase(entry);
}

void Drawable::Describe(Fields& fields) {
  fields.Value("sortingOrder", sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
  return camera.layers.Contains(Owner()->Layer());
}

std::vector<Drawable*> Drawable::TopLevel() {
  std::vector<Drawable*> running;
  std::unordered_set<const SceneObject*> groups;
  for (Drawable* drawable : AllDrawables()) {
    if (!drawable->IsRunning()) {
      continue;
    }
    running.push_back(drawable);
    if (drawable->IsGroup()) {
      groups.insert(drawable->Owner().Pointer());
    }
  }
  std::erase_if(running, [&](const Drawable* drawable) {
    return !drawable->IsGroup() && IsBelowAny(*drawable, groups);
  });
  return running;
}
