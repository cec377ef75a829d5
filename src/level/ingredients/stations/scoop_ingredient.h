#pragma once

#include "level/ingredients/stations/station_ingredient.h"

class Animator;
class MeshRenderer;

/// A vial. Dragged near the pot it glides into place and opens; then each downward drag plays the spoon's
/// clip, whose two events load the spoon and drop the load into the pot.
class ScoopIngredient : public StationIngredient {
 public:
  enum class ScoopState { Drag, Scoop, Wait };

  void Describe(Fields& fields) override;

  void StartedIngredient() override;
  void GrabIngredient(Action released, Action completed) override;
  bool AwaitsPlayer() const override { return IsEnabled() && scoopState != ScoopState::Wait && !autoPlay; }
  std::optional<Vec3> Goal() const override;
  ScoopState State() const { return scoopState; }

  void Open();
  // The events of the clip "Scoop".
  void ScoopPickup();
  void ScoopDrop();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void UpdateDrag();
  void BeginPress(Vec3 point);
  void GlideBesidePot();
  void UpdateScoop();
  void FinishScoopByItself();
  void SetScoopProgress(float value);

  int totalScoops = 2;
  /// Has the states "Open" and "Scoop", and the parameter "ScoopProgress".
  Ref<Animator> vialAnimator;
  /// The load on the spoon, and the inactive object that is copied to fall in its place.
  Ref<MeshRenderer> dummyContent;
  Ref<SceneObject> dropContent;
  Ref<SceneObject> spoon;

  ScoopState scoopState = ScoopState::Drag;
  bool isPressing = false;
  Vec3 grabPos;
  Vec3 wantedPos;
  /// The pointer on the table while dragging, and on the screen while scooping.
  Vec3 lastPress;
  Vec2 lastInput;
  float scoopProgress = 0;
  int scoopCount = 0;
  /// Whether the clip's events count.
  bool isAnimating = false;
  bool autoPlay = false;
};
