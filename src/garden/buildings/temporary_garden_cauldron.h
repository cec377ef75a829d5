#pragma once

#include "engine/scene/component.h"

/// Starts the merge level when its object is pressed, without being a part of the grid.
class Temporary_GardenCauldron : public Component {
 private:
  void OnFrame() override;
};
