#pragma once

#include "level/ingredients/stations/station_ingredient.h"

class Animator;
class Collider;
class Knife;

/// Food on a cutting board. The pointer places the knife and, while held, keeps it chopping. After the last
/// chop the board carries the pieces over the pot and tips them in.
class CuttingIngredient : public StationIngredient {
 public:
  enum class CuttingState { Cutting, Wait };

  /// The pieces of the ingredient being cut. They may have been destroyed since.
  static inline std::vector<Ref<RigidBody>> cutPieces;

  void Describe(Fields& fields) override;

  ProgressBar ProgressBarKind() const override { return ProgressBar::Hidden; }
  void GrabIngredient(Action released, Action completed) override;
  void EndedIngredient() override;
  bool AwaitsPlayer() const override { return cuttingState == CuttingState::Cutting; }

 private:
  using Pieces = std::vector<Ref<SceneObject>>;

  void OnCreate() override;
  void OnFrame() override;

  // The chopping.
  void UpdateKnifeMovement();
  void HoldKnife();
  /// Gives whether the stroke has just reached the board.
  bool AdvanceStroke();
  void UpdateWantedKnifePivot();
  Vec3 GetWorldInputPos() const;

  // The ways in and out: cutting_ingredient_moves.cpp.
  void MoveInCuttingBoard();
  void BringKnife(Vec3 endPos);
  void LiftOntoBoard(Vec3 endPos);
  void FinishedCutting();
  void CarryToPot();
  void TipIn(const Pieces& pieces);
  static void LetGo(const Pieces& pieces);
  void TakeBoardAway();
  Ref<Collider> BoardCollider() const;

  /// Has an animator with the state "PourIn".
  Ref<RigidBody> cuttingBoard;
  Ref<Knife> knife;
  /// Has a SliceObject and a collider.
  Ref<RigidBody> ingredient;
  /// In strokes a second.
  float downSpeed = 5;
  float upSpeed = 2;
  int totalCuts = 5;
  float xLimit = 2;

  Curve easeInOut;
  Curve easeIn;
  Curve easeOut;
  Ref<Animator> cuttingBoardAnim;
  Ref<SceneObject> grabParent;

  CuttingState cuttingState = CuttingState::Wait;
  bool isPressing = false;
  bool chopping = false;
  /// The stroke's speed, which is positive on the way down, and its progress: 1 is at the board.
  float choppingDirection = 1;
  float choppingProgress = 0;
  int cutCount = 0;
  Vec3 lastMousePos;
  float wantedX = 0;
  /// The knife's local position and world rotation.
  Vec3 wantedPos;
  Quat wantedRot;
  /// Whether the cut cue has been played, and how long ago.
  bool state = false;
  float time = 0;
};
