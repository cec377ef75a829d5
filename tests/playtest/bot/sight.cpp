/*
 * Answers what the bot can see and touch, by working out pixels and searching the live scene. A
 * search by path walks the active part of the scene tree from its roots, and FindTappable and
 * AllTappable then put each candidate through TapPointOf, which asks the UI what a tap would
 * reach. Nothing is cached, so an answer holds for the moment of the call, and a condition that
 * waits must ask again.
 */
#include "playtest/bot/sight.h"

#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace {

// Walks depth first, so parents are found before their descendants. `matched` counts the names
// already met above these objects: for "A/B", an A passes 1 to its children, and a B at any depth
// below it is found.
void Collect(const std::vector<Ref<SceneObject>>& objects, const std::vector<std::string>& names,
             size_t matched, std::vector<Ref<SceneObject>>& found) {
  for (const Ref<SceneObject>& object : objects) {
    // Skipping an object skips its whole subtree, so nothing under an inactive parent is found.
    if (!object->IsActive() || object->IsDoomed()) {
      continue;
    }
    const bool matches = object->Name() == names[matched];
    const bool isLast = matched + 1 == names.size();
    if (matches && isLast) {
      found.push_back(object);
    }
    // The last name never raises `matched`, which keeps the index in range and lets a match inside
    // another match be found too.
    Collect(object->Children(), names, matches && !isLast ? matched + 1 : matched, found);
  }
}

}  // namespace

Vec2 PixelOf(Vec3 worldPoint) {
  return Vec2(Camera::Main()->WorldToScreenPoint(worldPoint));
}

Vec2 PixelOf(Ref<SceneObject> object) {
  const Ref<UiRect> rect = object->Get<UiRect>();
  return rect ? rect->ScreenRect().Center() : PixelOf(object->Position());
}

Vec2 PixelAt(float across, float up) {
  return Screen::Size() * Vec2(across, up);
}

bool IsOnScreen(Vec2 pixel) {
  return Rect::FromCorners(Vec2(0), Screen::Size()).Contains(pixel);
}

bool IsClear(Vec2 pixel) {
  return IsOnScreen(pixel) && !Ui::ObjectAt(pixel);
}

std::optional<Vec2> TapPointOf(Ref<SceneObject> control) {
  if (!control || !control->IsActiveInHierarchy() || !control->Get<UiRect>()) {
    return std::nullopt;
  }
  // An object with a rectangle but no Control passes this test.
  if (const Ref<Control> usable = control->Get<Control>(); usable && !usable->IsUsable()) {
    return std::nullopt;
  }
  const Rect area = control->Get<UiRect>()->ScreenRect();
  // The centre comes first, then four points around it, so a partly covered control can still be
  // tapped. In an area 200 wide and 80 high, the share (0.25, 0.75) lies 50 across and 60 up from
  // its minimum corner.
  for (const Vec2& share : {Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
    const Vec2 pixel = area.Min() + area.Size() * share;
    if (IsOnScreen(pixel) && Ui::TapTargetAt(pixel) == control) {
      return pixel;
    }
  }
  return std::nullopt;
}

std::vector<Ref<SceneObject>> FindActive(const std::string& path) {
  std::vector<Ref<SceneObject>> found;
  Collect(Scenes::Roots(), Split(path, '/'), 0, found);
  return found;
}

bool IsShown(const std::string& path) {
  return !FindActive(path).empty();
}

Ref<SceneObject> FindTappable(const std::string& path) {
  for (const Ref<SceneObject>& object : FindActive(path)) {
    if (TapPointOf(object)) {
      return object;
    }
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> AllTappable() {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
    if (TapPointOf(control->Owner())) {
      found.push_back(control->Owner());
    }
  }
  return found;
}

std::string TextOf(const std::string& path) {
  const std::vector<Ref<SceneObject>> found = FindActive(path);
  const Ref<Label> label = found.empty() ? nullptr : found.front()->GetInChildren<Label>();
  return label ? label->Text() : "";
}
