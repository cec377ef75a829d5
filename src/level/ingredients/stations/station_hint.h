#pragma once

#include "engine/scene/component.h"

class StationIngredient;

/// Shows a station's gesture while the station waits for a player who is not touching the screen. It turns
/// its object to face the camera, so that the gesture below it is authored in screen directions.
class StationHint : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAfterFrame() override;

  Ref<StationIngredient> station;
  Ref<SceneObject> gesture;
  float delay = 0.4f;

  float idleSeconds = 0;
};
