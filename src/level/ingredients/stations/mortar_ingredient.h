#pragma once

#include "level/ingredients/stations/station_ingredient.h"

class Collider;
class MortarBreakable;
class ParticleEmitter;

/// A lump in a mortar. While the pointer is held the pestle pounds, follows it round the bowl, and breaks
/// what it strikes. Then the bowl is carried over the pot and tipped out.
class MortarIngredient : public StationIngredient {
 public:
  enum class MortarState { Drag, Mortar, Wait };

  /// Pieces break only while this holds.
  static inline bool isCrushing = false;

  void Describe(Fields& fields) override;

  void StartedIngredient() override { mortarState = MortarState::Wait; }
  void GrabIngredient(Action released, Action completed) override;
  void EndedIngredient() override;
  bool AwaitsPlayer() const override { return mortarState == MortarState::Mortar; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  // The crushing.
  void BuildWalls();
  void StartCrushing();
  void UpdateMortar();
  void Pound(Vec3 point);
  void AdvanceProgress();
  void RaiseDust(float phase);
  void Rest();
  void StopCrushing();
  void UpdateCrushCue();

  // The ways in and out: mortar_ingredient_moves.cpp.
  void BringBowl(Vec3 ingrEnd);
  void LowerIntoBowl(Vec3 ingrEnd);
  void LowerPestle();
  void MortarComplete();
  void TipOut();
  void MoveBackToGroup();

  /// Its collider has the tag "Pestle".
  Ref<RigidBody> pestle;
  Ref<RigidBody> bowlRb;
  Ref<RigidBody> ingredientRb;
  /// The surface that the pestle comes down to, and the one whose slope tilts it.
  Ref<Collider> bowlCollider;
  Ref<Collider> sphereCollider;
  /// One eighth of the ring wall, with a MortarWall.
  Ref<SceneObject> bowlBoxCollider;
  Ref<SceneObject> lidCollider;
  Ref<ParticleEmitter> breakingFXDust;
  Ref<ParticleEmitter> breakingFXDebris;

  Curve easeInOut;
  Curve pestleAc;
  Ref<MortarBreakable> breakable;
  std::vector<Ref<SceneObject>> walls;
  /// These outlast the two bodies.
  Ref<SceneObject> pestleTransform;
  Ref<SceneObject> bowlTransform;
  Ref<SceneObject> originalParent;
  /// Where the pestle rests above the bowl on the table, and how it is turned on the way to the pot.
  Vec3 pestleStartPos;
  Quat pestleStartRot;

  MortarState mortarState = MortarState::Wait;
  bool isPressing = false;
  Vec3 lastPress;
  float pressTime = 0;
  float progress = 0;
  float progressToNextHaptic = 0;
  Vec3 wantedPos;
  Quat wantedRotation;
  /// The height of the bowl under the pestle.
  float bowlY = 0;
  /// Whether this stroke's dust is still to come.
  bool playDustFx = false;
  /// Whether the crush cue is playing.
  bool state = false;
};
