#pragma once

#include "level/ingredients/stations/station_ingredient.h"

class ParticleEmitter;

/// Food on a grater above the pot. It follows the pointer to and fro, sheds shavings, and sinks into the
/// grater as it wears down.
class GrateIngredient : public StationIngredient {
 public:
  enum class GrateState { Grating, Wait };

  void Describe(Fields& fields) override;

  void GrabIngredient(Action released, Action completed) override;
  bool AwaitsPlayer() const override { return IsEnabled() && grateState == GrateState::Grating; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void BringGrater();
  void StartShavings();
  void UpdateGrating();
  void Rub();
  void KeepCueGoing();
  void Complete();
  /// The pointer, in screen heights.
  static Vec2 GetInput();

  Ref<SceneObject> grater;
  Ref<SceneObject> ingredient;
  /// The ingredient's bottom and top, from its own origin.
  Ref<SceneObject> ingredientMin;
  Ref<SceneObject> ingredientMax;
  /// Is put at the liquid's surface, for the shavings to end on.
  Ref<SceneObject> pfxPlane;
  Ref<ParticleEmitter> gratingPfx;

  GrateState grateState = GrateState::Wait;
  bool isPressing = false;
  Vec2 lastInput;
  float progress = 0;
  /// The ingredient's local position before it sinks: without the shake, and with it.
  Vec3 actualLp;
  Vec3 wantedLp;
  float deltaToNextHaptic = 0;
  /// Whether the grind cue has been started, for how long the progress has changed since, and what it was
  /// then.
  bool state = false;
  float time = 0;
  float jindu = 0;
};
