#pragma once

#include <string>

#include "engine/scene/component.h"

class MeshRenderer;

/// Makes the camera on its object draw into a texture of the liquid's material. Such a camera looks
/// down on the pot, and sees only the particles that paint stains or ripples.
class LiquidMapCamera : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<MeshRenderer> liquid;
  std::string property;
  /// In pixels.
  int size = 128;
};
