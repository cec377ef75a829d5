#include "engine/ui/keep_clear.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/running_set.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace {

RunningSet<KeepClear> keepers;
std::vector<Rect> shownRects;

/// In pixels, between what one shows and what another does.
constexpr float kGap = 4;

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Moved whole into the visible area. One that is larger stays in from the left and the bottom.
Rect Inside(Rect rect, const Rect& visible) {
  const Vec2 highest = glm::max(visible.Max() - rect.Size(), visible.Min());
  const Vec2 corner = glm::clamp(rect.Min(), visible.Min(), highest);
  return {corner.x, corner.y, rect.width, rect.height};
}

/// Moved up, or down, past each of those that it would cover, until it covers none.
Rect Cleared(Rect rect, const std::vector<Rect>& placed, bool upwards) {
  // Each move clears one in its way; a move can clear all of them at most once.
  for (size_t tries = 0; tries <= placed.size(); ++tries) {
    const auto covered =
        std::ranges::find_if(placed, [&](const Rect& other) { return other.Overlaps(rect); });
    if (covered == placed.end()) {
      break;
    }
    rect.y = upwards ? covered->Max().y + kGap : covered->Min().y - kGap - rect.height;
  }
  return rect;
}

bool FitsBetween(const Rect& rect, const Rect& visible) {
  return rect.y >= visible.y && rect.Max().y <= visible.Max().y;
}

/// Where one shows, clear of those placed before it if there is room.
Rect Placed(const Rect& rect, const std::vector<Rect>& placed, const Rect& visible) {
  // One wholly out of sight stays out of it, unless a rise brings it in.
  if (!rect.Overlaps(visible)) {
    return Cleared(rect, placed, true);
  }
  // Where the screen ends above, it goes below those in front of it instead, and only where neither fits
  // does it cover another: whole beats clear.
  const Rect inside = Inside(rect, visible);
  const Rect up = Cleared(inside, placed, true);
  if (FitsBetween(up, visible)) {
    return up;
  }
  const Rect down = Cleared(inside, placed, false);
  return FitsBetween(down, visible) ? down : Inside(up, visible);
}

}  // namespace

Rect KeepClear::ScreenRectOf(Graphic& graphic, const Camera& viewer) {
  Label* label = dynamic_cast<Label*>(&graphic);
  const Rect local = label ? label->ShownRect() : graphic.GetRect().LocalRect();
  const Vec2 low(viewer.WorldToScreenPoint(graphic.Owner()->TransformPoint({local.Min(), 0})));
  const Vec2 high(viewer.WorldToScreenPoint(graphic.Owner()->TransformPoint({local.Max(), 0})));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

void KeepClear::OnEnable() {
  putAt = Owner()->LocalPosition();
  shiftedTo = putAt;
  keepers.Add(this);
}

void KeepClear::OnDisable() {
  keepers.Remove(this);
  Owner()->SetLocalPosition(putAt);
}

std::optional<Rect> KeepClear::Settle(const Camera& viewer) {
  const Vec3 now = Owner()->LocalPosition();
  // Code may have moved it since it was shifted: that is where it is put now.
  if (now != shiftedTo) {
    putAt = now;
  } else if (now != putAt) {
    Owner()->SetLocalPosition(putAt);
  }
  shiftedTo = putAt;
  std::optional<Rect> shown;
  for (const Ref<Graphic>& graphic : Owner()->GetAllInChildren<Graphic>()) {
    if (graphic->GetColor().a > 0) {
      const Rect rect = ScreenRectOf(*graphic, viewer);
      shown = shown ? Union(*shown, rect) : rect;
    }
  }
  return shown;
}

void KeepClear::Shift(const Camera& viewer, Vec2 pixels) {
  const Vec3 onScreen = viewer.WorldToScreenPoint(Owner()->Position());
  Owner()->SetPosition(viewer.ScreenToWorldPoint(onScreen + Vec3(pixels, 0)));
  shiftedTo = Owner()->LocalPosition();
}

const std::vector<Rect>& KeepClear::Shown() {
  return shownRects;
}

void KeepClear::ArrangeAll() {
  const Ref<Camera> viewer = Camera::Main();
  if (!viewer) {
    shownRects.clear();
    return;
  }
  struct Placing {
    KeepClear* keeper;
    Rect rect;
    float depth;
  };
  std::vector<Placing> all;
  keepers.ForEach([&](KeepClear& keeper) {
    const float depth = viewer->WorldToScreenPoint(keeper.Owner()->Position()).z;
    // Nearer than the camera draws, it is out of sight.
    if (const std::optional<Rect> rect = depth > viewer->nearClip ? keeper.Settle(*viewer) : std::nullopt) {
      all.push_back({&keeper, *rect, depth});
    }
  });
  std::ranges::stable_sort(all, {}, &Placing::depth);
  const Rect visible = Rect::FromCorners(Vec2(0), viewer->PixelSize());
  std::vector<Rect>& placed = shownRects;
  placed.clear();
  for (Placing& shown : all) {
    const Rect rect = Placed(shown.rect, placed, visible);
    if (rect.Min() != shown.rect.Min()) {
      RunGuarded("KeepClear", [&] { shown.keeper->Shift(*viewer, rect.Min() - shown.rect.Min()); });
    }
    placed.push_back(rect);
  }
}
