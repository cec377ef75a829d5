#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class Material;
class MeshRenderer;
struct IngredientTextures;

/// The brew in the pot: its look and its height. Its shared material holds three looks: the base,
/// which is shown; R, the ingredient being worked; and G, their mix, which a stir blends the base into.
class Liquid : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetBaseColor(const IngredientTextures& style);
  /// Sets R.
  void SetFirstIngredient(const IngredientTextures& style);
  /// Sets G to the mix of the base and R.
  void Mix2ndChannel();
  /// Shows the base as it was before the stir at 0, and G at 1.
  void SetStirProgress(float f);
  /// G becomes the base.
  void MixBase();
  /// The colour of G.
  Color GetCurrentColor() const;

  void AddVolume(float volume);
  /// Eases the fill and moves the surface. Runs each frame.
  void UpdateSurface();

  Curve fillCurve;
  /// The local heights of the surface when empty and when full.
  float waterLevelMin = 0.55f;
  float waterLevelMax = 6;
  float wantedVolume = 0;
  float currentVolume = 0;
  Ref<MeshRenderer> mr;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PlaceSurface();
  /// 0, 1 and 2 are R, G and B.
  void SetIngredientChannel(int channel, const IngredientTextures& style);
  void SetBaseValues();
  Material& Mat() const;

  Color baseColor;
  float baseSmoothness = 0;
  float baseMetallic = 0;
  bool baseUseGlitter = false;
  Color baseGlitterColor;
};
