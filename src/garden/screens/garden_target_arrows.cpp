#include "garden/screens/garden_target_arrows.h"

#include "engine/assets/fields.h"

namespace {

constexpr int kStartCount = 5;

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
}
