#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Grows its object as the camera backs away, so that a label in the world stays readable.
class GardenUIScaler : public Component {
 public:
  /// Raised with the zoom: 0 at the nearest and 1 at the farthest.
  static inline Event<float> OnGUIScaled;

 private:
  void OnCreate() override { scale = Owner()->LocalScale(); }
  void OnEnable() override;
  void OnDisable() override { OnGUIScaled.Remove(subscription); }

  void Apply(float zoom) { Owner()->SetLocalScale((2 * zoom + 0.5f) * scale); }

  Vec3 scale;
  EventToken subscription{};
};
