#pragma once

#include <optional>
#include <vector>

#include "foundation/effects/object_pool.h"
#include "garden/screens/garden_target_arrow.h"

/// Keeps an arrow for each thing in the garden that waits for the player.
class GardenTargetArrows : public Component {
 public:
  struct ArrowTarget {
    Ref<GardenTargetArrow> arrow;
    Ref<SceneObject> target;
    /// Whether it points at `pos`, rather than at the target itself.
    bool usePos = false;
    Vec3 pos;
  };

  void Describe(Fields& fields) override;

  void AddArrow(Ref<SceneObject> target, Vec3 pos, bool isMana = false, int gemrockIdx = -1);
  void AddArrow(Ref<SceneObject> target, bool isMana = false, int gemrockIdx = -1);
  void RemoveArrow(Ref<SceneObject> target);
  void ClearArrows();

  std::vector<ArrowTarget> targetArrows;

 private:
  void OnCreate() override { arrowTemplate->Owner()->SetActive(false); }
  void OnAfterFrame() override;
  /// Slides the arrows along the border, where they would cover each other.
  void KeepApart();

  ObjectPool<GardenTargetArrow>& ArrowPool();

  Ref<GardenTargetArrow> arrowTemplate;
  std::optional<ObjectPool<GardenTargetArrow>> _arrowPool;
};
