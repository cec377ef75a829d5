#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class Light;
class MeshRenderer;

/// A pot: the heights that the level works to, the crystal that shows the wand's charge, and the
/// smoke that the Brewlet hatches from.
class Cauldron : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The lowest that a waved wand may go, `x` to either side of the middle.
  float GetTapY(float x) const;
  /// Shows a charge from 0 to 1.
  void UpdateGlow(float progress);
  /// The burst at the hatch, in the liquid's colour.
  void ActivateSmoke();
  /// For authoring tools: marks the wand's tap point and the height at which ingredients are carried.
  void DrawGuides() const;

  /// The heights of the liquid when it is empty and when it is full.
  float waterMin = 0.55f;
  float waterMax = 6;
  float wandTapHeight = 5;
  float wandTapCurveHeight = 5;
  /// The world height at which stations carry an ingredient over the pot.
  float ingredientOverCauldronY = 9;
  /// Has a CauldronSmoke, and a mesh renderer on or below it.
  Ref<SceneObject> smoke;
  Ref<Light> cauldronLight;
  Ref<MeshRenderer> crystal;
  Ref<MeshRenderer> crystalGlow;
  /// The colour of the wand's sparks.
  Color vfxColor;

 private:
  void OnCreate() override;
  float TapY() const;
  void HandTrailToPrize();

  Curve ac;
};
