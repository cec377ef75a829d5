#pragma once

#include <vector>

#include "engine/scene/component.h"

/// One segment of the unseen ring that keeps the pieces in the mortar.
class MortarWall : public Component {
 public:
  void Describe(Fields& fields) override { fields.Value("toDisable", toDisable); }

  /// Opens the ring, for the bowl to be tipped out.
  void DisableWalls() {
    for (const Ref<SceneObject>& wall : toDisable) {
      wall->SetActive(false);
    }
  }

 private:
  std::vector<Ref<SceneObject>> toDisable;
};
