#pragma once

#include <memory>

#include "engine/scene/component.h"

class Material;

/// Keeps two materials clipped on opposite sides of a plane: `contentMat` shows on the side that the plane
/// object's up points to, and `ingredientMat` on the other. Either may be unset.
class MeltClippingPlane : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnAfterFrame() override;
  /// Stations that share a material each need their own plane: this swaps it for the own copy of the
  /// renderer, at or below this object, that draws with it.
  void TakeOwnCopy(std::shared_ptr<Material>& material);

  Ref<SceneObject> planeTransform;
  std::shared_ptr<Material> ingredientMat;
  std::shared_ptr<Material> contentMat;
};
