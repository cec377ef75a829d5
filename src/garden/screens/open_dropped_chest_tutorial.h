#pragma once

#include <vector>

#include "engine/scene/component.h"

class ArrowObject;

/// Hangs click markers for chests under its own object.
class OpenDroppedChestTutorial : public Component {
 public:
  void Describe(Fields& fields) override;

  void AddArrowObject(Ref<SceneObject> chestWorldPosition);
  /// Only forgets it.
  void RemoveArrowObject(Ref<ArrowObject> obj);

 private:
  Ref<ArrowObject> arrowObject;
  std::vector<Ref<ArrowObject>> arrowobjs;
};
