#pragma once

#include "engine/core/bounds.h"
#include "level/ingredients/stations/station_ingredient.h"

class MeshRenderer;
class ParticleEmitter;

/// A solid in a small pot above a burner. It melts while the player holds the pot low; then the pot flies to
/// the cauldron and pours it in.
class MeltIngredient : public StationIngredient {
 public:
  enum class MeltState { Wait, Melt };

  void Describe(Fields& fields) override;

  void GrabIngredient(Action released, Action completed) override;
  bool AwaitsPlayer() const override { return IsEnabled() && meltState == MeltState::Melt; }

  /// For authoring: takes the solid's start and end values from its pivot as it stands.
  void SetStartValues();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void SwapLidForBurner(Vec3 target);
  void FollowPointer();
  Vec3 PointerOnInputPlane() const;
  void SetMeltProgress();
  void Simmer(bool on);
  void MoveToCauldron();
  void PourContent();
  void RunLiquidToLip();
  void TurnPot(Quat from, Quat to, Action onComplete);
  void Complete();

  Ref<SceneObject> ingredientPivot;
  Ref<MeshRenderer> ingredient;
  Ref<SceneObject> meltSurface;
  /// Where the surface is when all has melted.
  Ref<SceneObject> fillTarget;
  /// The surface's way during the pour: from the first, by the second, to the pot's lip.
  Ref<SceneObject> liquidRotatePivot;
  Ref<SceneObject> liquidPourMaxPivot;
  Ref<SceneObject> liquidLipPivot;
  Ref<SceneObject> burnerPivot;
  Ref<ParticleEmitter> pourPfx;
  /// These emit while the pot is in the heat.
  std::vector<Ref<ParticleEmitter>> simmerPfx;
  Ref<SceneObject> lid;
  /// In seconds at full heat.
  float meltDuration = 4;
  Vec3 ingredientStartPos;
  Vec3 ingredientStartScale;
  Vec3 ingredientEndScale;
  Curve liquidUpCurve;
  /// Despite their names, the first moves the solid and the second scales it.
  Curve ingredientScaleCurve;
  Curve ingredientMoveCurve;

  MeltState meltState = MeltState::Wait;
  Ref<SceneObject> grabParent;
  /// The upright plane in which the pot is dragged.
  Plane inputPlane;
  /// Stays set after the first press.
  bool isPressing = false;
  Vec3 lastInput;
  Vec3 wantedPos;
  float progress = 0;
};
