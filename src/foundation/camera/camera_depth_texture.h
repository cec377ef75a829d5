#pragma once

#include "engine/render/camera.h"
#include "foundation/common/custom_behaviour.h"

/// Asks the camera on its object for the authored kind of depth texture.
class CameraDepthTexture : public CustomBehaviour {
 public:
  void Describe(Fields& fields) override { fields.Value("depthTextureMode", depthTextureMode); }
  void OnValueChanged() override { Get<Camera>()->depthTextureMode = depthTextureMode; }

  DepthTextureMode depthTextureMode = DepthTextureMode::None;

 private:
  void OnCreate() override { OnValueChanged(); }
};

/// Asks the camera on its object for plain depth, from the first frame on.
class SetCamDepthTextureMode : public Component {
 private:
  void OnFirstFrame() override { Get<Camera>()->depthTextureMode = DepthTextureMode::Depth; }
};
