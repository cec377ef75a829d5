#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "garden/buildings/building_type.h"

/// The model of a finished building, with the places where Brewlets work in it.
class BuildingMesh : public Component {
 public:
  /// Named like the triggers of a Brewlet's animator.
  enum class SlotAnimations { SleepInHammock, Run, Idle, Fishing, CatchButterflies, GatherShrooms };

  struct BrewletSlot {
    void Describe(Fields& fields);

    /// The Brewlet's parent; the building itself if there is none.
    Ref<SceneObject> transform;
    SlotAnimations animationName = SlotAnimations::SleepInHammock;
  };

  void Describe(Fields& fields) override;

  std::vector<BrewletSlot> brewletPositions;
  BuildingType buildingType = BuildingType::treeWithSwing;
};
