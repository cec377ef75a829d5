#pragma once

#include "engine/physics/contact_listener.h"
#include "level/ingredients/stations/station_ingredient.h"

class Animator;
class CapsuleCollider;
class ParticleEmitter;
class SphereCollider;

/// A bottle. Once it has been carried to the pour area above the pot it tips and pours for as long as the
/// pointer is held, until enough of its stream has hit the liquid.
///
/// Its first child is the stream, at the bottle's mouth, and its second the bottle. While it is carried both
/// are shifted down, so that it tips about its mouth.
class PourIngredient : public StationIngredient, public ContactListener {
 public:
  void Describe(Fields& fields) override;

  ProgressBar ProgressBarKind() const override { return ProgressBar::Cauldron; }
  void StartedIngredient() override;
  void GrabIngredient(Action released, Action completed) override;
  bool AwaitsPlayer() const override { return isGrabbed && !donePouring; }
  void OnTriggerContact(Ref<Collider> other, ContactPhase phase) override;

  void IsDonePouring();

  /// What the whole pour adds to the liquid.
  float totalVolume = 1;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;

  void BeginPress(Vec3 point);
  void FollowPointer();
  void Drag(Vec3 point);
  void Pour();
  void StopPour();
  void OffsetChildObjects();
  void ResetChildObjects();

  /// These keep pointing up however the bottle is tipped.
  std::vector<Ref<ParticleEmitter>> pointUpPs;
  /// Plays "Uncork" at the grab; may be empty.
  Ref<Animator> bottleAnimator;

  Ref<ParticleEmitter> pourPfx;
  Ref<SphereCollider> col;
  Ref<CapsuleCollider> pourArea;
  /// The height of the mouth.
  float pouringHeight = 0;
  Vec3 grabPosition;
  Vec3 wantedPos;
  Vec3 lastPress;
  /// From 0, upright, to 1, fully tipped.
  float rotate = 0;
  bool isGrabbed = false;
  bool isPressing = false;
  bool canPour = false;
  bool donePouring = false;
  bool isOffsetUp = false;
  /// Whether the lift cue has been played, and whether the pouring cue is playing.
  bool stateUp = false;
  bool state = false;
};
