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

/// Where a graphic is drawn, in screen pixels; for text, only where the letters are.
Rect ScreenRectOf(Graphic& graphic, const Camera& viewer) {
  Label* label = dynamic_cast<Label*>(&graphic);
  const Rect local = label ? label->ShownRect() : graphic.GetRect().LocalRect();
  const Vec2 low(viewer.WorldToScreenPoint(graphic.Owner()->TransformPoint({local.Min(), 0})));
  const Vec2 high(viewer.WorldToScreenPoint(graphic.Owner()->TransformPoint({local.Max(), 0})));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

}  // namespace

void KeepClear::OnEnable() {
  putAt = Owner()->LocalPosition();
  liftedAt = putAt;
  keepers.Add(this);
}

void KeepClear::OnDisable() {
  keepers.Remove(this);
  Owner()->SetLocalPosition(putAt);
}

std::optional<Rect> KeepClear::Settle(const Camera& viewer) {
  const Vec3 now = Owner()->LocalPosition();
  // Code may have moved it since it was lifted: that is where it is put now.
  if (now != liftedAt) {
    putAt = now;
  } else if (now != putAt) {
    Owner()->SetLocalPosition(putAt);
  }
  liftedAt = putAt;
  std::optional<Rect> shown;
  for (const Ref<Graphic>& graphic : Owner()->GetAllInChildren<Graphic>()) {
    if (graphic->GetColor().a > 0) {
      const Rect rect = ScreenRectOf(*graphic, viewer);
      shown = shown ? Union(*shown, rect) : rect;
    }
  }
  return shown;
}

void KeepClear::Lift(const Camera& viewer, float pixels) {
  const Vec3 onScreen = viewer.WorldToScreenPoint(Owner()->Position());
  const Vec3 raised = viewer.ScreenToWorldPoint(onScreen + Vec3(0, pixels, 0));
  Owner()->SetPosition(raised);
  liftedAt = Owner()->LocalPosition();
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
    if (const std::optional<Rect> rect = depth > 0 ? keeper.Settle(*viewer) : std::nullopt) {
      all.push_back({&keeper, *rect, depth});
    }
  });
  std::ranges::stable_sort(all, {}, &Placing::depth);
  std::vector<Rect>& placed = shownRects;
  placed.clear();
  for (Placing& shown : all) {
    Rect rect = shown.rect;
    // Each rise clears one in front of it; a rise can clear all of them at most once.
    for (size_t tries = 0; tries <= placed.size(); ++tries) {
      const auto covered =
          std::ranges::find_if(placed, [&](const Rect& other) { return other.Overlaps(rect); });
      if (covered == placed.end()) {
        break;
      }
      rect.y = covered->Max().y + kGap;
    }
    if (rect.y != shown.rect.y) {
      RunGuarded("KeepClear", [&] { shown.keeper->Lift(*viewer, rect.y - shown.rect.y); });
    }
    placed.push_back(rect);
  }
}
