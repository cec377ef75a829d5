#include "garden/screens/garden_target_arrows.h"

#include "engine/assets/fields.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/ui_rect.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/screens/border_places.h"

namespace {

constexpr int kStartCount = 5;
/// Of an arrow's width, from one to the next along the border.
constexpr float kSpacing = 1.4f;
/// Of an arrow's width, the room on either side of a corner that is kept free.
constexpr float kCornerShare = 0.25f;

/// The stretches of the border by what stands there: the world's widgets and the hints, in screen pixels.
std::vector<BorderPlaces::Item> CoveredOnBorder(UiRect& area, const std::vector<Rect>& covers, float reach) {
  const BorderPlaces border(area.Size() / 2.0f);
  std::vector<BorderPlaces::Item> items;
  for (const Rect& cover : covers) {
    const std::optional<Vec2> low = area.ScreenToLocal(cover.Min());
    const std::optional<Vec2> high = area.ScreenToLocal(cover.Max());
    if (low && high) {
      const std::vector<BorderPlaces::Item> covered = border.Covered(Rect::FromCorners(*low, *high), reach);
      items.insert(items.end(), covered.begin(), covered.end());
    }
  }
  return items;
}

}  // namespace

void GardenTargetArrows::Describe(Fields& fields) {
  fields.Value("template", arrowTemplate);
}

ObjectPool<GardenTargetArrow>& GardenTargetArrows::ArrowPool() {
  if (!_arrowPool) {
    _arrowPool.emplace(arrowTemplate, kStartCount, arrowTemplate->Owner()->Parent(), false);
  }
  return *_arrowPool;
}

void GardenTargetArrows::AddArrow(Ref<SceneObject> target, Vec3 pos, bool isMana, int gemrockIdx) {
  AddArrow(target, isMana, gemrockIdx);
  targetArrows.back().usePos = true;
  targetArrows.back().pos = pos;
}

void GardenTargetArrows::AddArrow(Ref<SceneObject> target, bool isMana, int gemrockIdx) {
  ArrowTarget& record = targetArrows.emplace_back();
  record.arrow = ArrowPool().GetObject();
  record.arrow->SetManaTree(isMana, gemrockIdx);
  record.target = target;
}

void GardenTargetArrows::RemoveArrow(Ref<SceneObject> target) {
  const auto record = std::ranges::find(targetArrows, target, &ArrowTarget::target);
  if (record != targetArrows.end()) {
    ArrowPool().ReturnObject(record->arrow);
    targetArrows.erase(record);
  }
}

void GardenTargetArrows::ClearArrows() {
  for (const ArrowTarget& record : std::exchange(targetArrows, {})) {
    ArrowPool().ReturnObject(record.arrow);
  }
}

void GardenTargetArrows::OnAfterFrame() {
  for (const ArrowTarget& record : targetArrows) {
    record.arrow->PointAtWorldPos(record.usePos ? record.pos : record.target->Position());
  }
  KeepApart();
}

void GardenTargetArrows::KeepApart() {
  const Ref<UiRect> area = Get<UiRect>();
  const BorderPlaces border(area->Size() / 2.0f);
  const float size = arrowTemplate->Get<UiRect>()->Width();
  // What stands by the border takes room there; each arrow finds room beside it.
  std::vector<Rect> covers = KeepClear::Shown();
  if (const Ref<UI_Tutorial> hints = CanvasController::GetOverlay<UI_Tutorial>()) {
    const std::vector<Rect> shown = hints->ShownAreas();
    covers.insert(covers.end(), shown.begin(), shown.end());
  }
  std::vector<BorderPlaces::Item> items = CoveredOnBorder(*area, covers, size / 2);
  // Two arrows on either side of a corner are nearer than the border says.
  const Vec2 half = area->Size() / 2.0f;
  for (const Vec2& corner : {half, Vec2(half.x, -half.y), -half, Vec2(-half.x, half.y)}) {
    items.push_back({border.Along(corner), kCornerShare * size, true});
  }
  // Empty for those items.
  std::vector<Ref<GardenTargetArrow>> movers(items.size());
  for (const ArrowTarget& record : targetArrows) {
    if (record.arrow->Owner()->IsActive()) {
      movers.push_back(record.arrow);
      items.push_back({border.Along(record.arrow->Place()), kSpacing * size / 2});
    }
  }
  const std::vector<float> places = BorderPlaces::Spread(items);
  for (size_t i = 0; i < movers.size(); ++i) {
    if (movers[i]) {
      movers[i]->MoveTo(border.At(places[i]));
    }
  }
}
