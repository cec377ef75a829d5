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
  void MarkGoal();

  Ref<StationIngredient> station;
  Ref<SceneObject> gesture;
  /// Is shown where this object would be with the station at its goal; may be empty.
  Ref<SceneObject> goalMarker;
  float delay = 0.4f;

  float idleSeconds = 0;
};
