#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class ParticleEmitter;
class RigidBody;
class UI_Ingame;
class Wand;

/// The stirring wand. Dragging moves it round the pot; what floats there shrinks away and the liquid
/// takes its new colour. It also carries the player's wand model, which is waved at the end.
class MoveSpoon : public Component {
 public:
  /// What has gone into the pot since the last stir: it shrinks during the next, and is then removed.
  static std::vector<Ref<SceneObject>> objectsInCauldron;
  /// What stations leave behind: it is removed at the end of the next stir.
  static std::vector<Ref<SceneObject>> toDelete;

  /// Makes the direct children whose names contain "Ripple" leave a trail as the object moves.
  static void StartRipples(Ref<SceneObject> object);

  void Describe(Fields& fields) override;

  void StartStir(Action p);
  /// Takes this wand as its model, where it is.
  void UpdateWand(Ref<Wand> chosen);
  bool IsStirring() const { return isStirring; }

  /// How far from its parent's position it may go.
  float maxRadius = 3;
  /// Plays during a stir, and is wiped at its end.
  Ref<ParticleEmitter> clearPs;
  Ref<SceneObject> liquidTransform;

  Ref<RigidBody> rb;
  Ref<SceneObject> wandPivot;
  /// The model under the pivot.
  Ref<SceneObject> wand;

 private:
  /// The local scales of this stir's shrinking objects as it started, in their order.
  static std::vector<Vec3> startScales;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void Drag();
  void Stir(Vec3 delta);
  void FinishStir();
  void SetMixingSound(bool on);
  void ToggleAllPsEmission(bool toggle);
  void ClearPs();
  void SetObjectInCauldronScale(float t);

  /// What shrinks in this stir.
  std::vector<Ref<SceneObject>> _objectsInCauldron;
  std::vector<Ref<ParticleEmitter>> allPs;
  Ref<Camera> cam;
  Ref<UI_Ingame> ingame;
  bool isStirring = false;
  bool isPressing = false;
  /// Whether the mixing sound plays.
  bool state1 = false;
  /// Where the pointer last met the liquid's plane.
  Vec3 lastPress;
  Vec3 wantedPos;
  float progress = 0;
  Action onComplete;
};
