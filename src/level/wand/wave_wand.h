#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;
class ParticleEmitter;
class RigidBody;
class UI_Ingame;

/// The last mini-game of a brew, added to the stirring wand. Holding the pointer charges it; the
/// charge drives the wave's animation, in which the wand taps the pot three times.
class WaveWand : public Component {
 public:
  void StartWave(Action completed);

  /// World units for each screen height that the pointer travels.
  float sensitivity = 45;
  /// How far the wand may go from the middle of its travel. The upright one also scales its tilt.
  float maxRadiusX = 2;
  float maxRadiusY = 5;

 private:
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDestroy() override;
  void FetchAnimator();
  void Press();
  void Hold();
  void Release();
  void SparkOnStroke(Vec3 stroke);
  void Steer(Vec3 stroke);
  void TapCauldron();
  void PlayWandSparks();
  void SetMagicSound(bool on);
  void Finish();

  /// The middle of the wand's travel.
  Vec3 startPos;
  Vec3 wantedPos;
  Quat wantedRot;
  bool isPressing = false;
  Vec2 lastPress;
  /// The latest strokes.
  std::vector<Vec3> deltas;
  float lastSparkTime = 0;
  /// The magic cue is playing.
  bool state = false;

  /// The taps so far.
  int progress = 0;
  float currentProgressSpeed = 0;
  float currentProgressWanted = 0;
  /// The charge as the animation shows it.
  float currentProgressActual = 0;

  Action onComplete;
  Ref<UI_Ingame> ingame;
  Ref<RigidBody> rb;
  Ref<Animator> anim;
  Ref<ParticleEmitter> wandSparks;
  Ref<ParticleEmitter> magicFX;
};
