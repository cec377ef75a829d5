#pragma once

#include "engine/scene/component.h"

enum class LightKind { Main, Point };

/// The scene's main light, or a point light; one of each shines at a time. A scene that has no main light
/// gets the standard key light, and one whose main light is disabled is dark.
class Light : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Every light that has been active and is not yet destroyed, oldest first.
  static const std::vector<Light*>& All();

  LightKind kind = LightKind::Main;
  Color color = kWhite;
  float intensity = 1;
  /// How far a point light reaches.
  float range = 10;
  /// A main light comes from the upper left of each camera, so that every pose is lit alike. Otherwise it
  /// shines along its object's z axis.
  bool followsCamera = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};
