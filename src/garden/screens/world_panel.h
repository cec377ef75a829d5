#pragma once

#include "engine/scene/component.h"

/// The base of the widgets that stand in the garden, on an object with a world canvas.
class WorldPanel : public Component {
 protected:
  /// Takes the main camera, and turns to face it.
  void OnFirstFrame() override;
};
