#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "foundation/common/custom_behaviour.h"

class ProximityTrigger;
class RigidBody2D;

/// Moves a 2D obstacle between where it starts ("down") and an offset from there ("up"), spins it, or drops
/// it. It starts at once, when the "Player" comes near, or follows a held input.
class ObjectMovementController : public CustomBehaviour {
 public:
  enum class MovementTrigger { Proximity, Moving, CustomInput };
  /// How far a movement that proximity started goes: up, up and down, or on and on.
  enum class MovementPlayMode { PlayOnce, PlayLoopOnce, Loop };
  /// Each wait comes before the move that it is named after.
  enum class MovementState { None, MoveUp, MoveUpWait, MoveDown, MoveDownWait };
  enum class PhysicsEventType { Enter, Stay, Exit };
  using ShapeFunc = std::function<std::vector<Vec2>()>;

  void Describe(Fields& fields) override;
  void OnValueChanged() override { ValidateRb2d(); }
  void OnValidateTest() { ValidateRb2d(); }

  /// Back to how it started, if `resetOnPlayerRevive`.
  void ReviveReset();
  void SetShapeFunc(ShapeFunc gs) { getShape = std::move(gs); }
  /// Counter-clockwise.
  static Vec2 Rotate(Vec2 v, float degrees);

  bool EnabledMovement() const { return useMovement; }
  bool EnabledRotation() const { return useRotation && !IsCustomInput(); }
  bool EnabledGravity() const { return useGravity && !IsCustomInput(); }
  bool IsMovingObject() const { return !IsProximityTrigger(); }
  bool IsProximityTrigger() const { return movmentTrigger == MovementTrigger::Proximity; }
  bool IsCustomInput() const { return movmentTrigger == MovementTrigger::CustomInput; }
  bool AllowSeparateMoveUpDown() const { return !StopsAfter(MovementPlayMode::PlayOnce); }
  bool EnableSeparateMoveUpDown() const { return separateMoveUpDown && AllowSeparateMoveUpDown(); }
  bool ResetOnPlayerRevive() const { return resetOnPlayerRevive; }
  bool IsFalling() const { return hasMoved && EnabledGravity(); }

  MovementTrigger movmentTrigger = MovementTrigger::Proximity;
  bool useGravity = false;
  bool useMovement = false;
  bool useRotation = false;
  /// The way down has its own duration, wait and curve.
  bool separateMoveUpDown = false;
  bool resetOnPlayerRevive = true;
  /// For whatever drives a CustomInput obstacle to set.
  bool customInputPressed = false;

  Vec3 moveToPosition;
  float moveToRotation = 0;
  /// The box that the player must enter, relative to the object.
  Vec2 moveTriggerPosition{0, 2};
  Vec2 moveTriggerSize{1, 1};
  float moveTriggerRotation = 0;
  MovementPlayMode movementPlayMode = MovementPlayMode::PlayOnce;
  float moveUpDuration = 0.5f;
  float moveDownDuration = 0.5f;
  float moveUpWait = 0;
  float moveDownWait = 0;
  /// Notes for the author: it is the two curves below that count.
  std::string moveUpCurveName = "Linear";
  std::string moveDownCurveName = "Linear";
  Curve moveUpCurve = Curve::Linear(0, 0, 1, 1);
  Curve moveDownCurve = Curve::Linear(0, 0, 1, 1);
  /// In degrees a second.
  float rotationSpeed = 180;

  // For falling.
  Vec2 startVelocity;
  float gravityScale = 1;
  float startAngularVelocity = 0;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void ValidateRb2d();
  void CreateProximityTrigger();
  void RememberDownPose();
  void StartMovement();
  void StartFalling();

  void FollowInput();
  void RunCycle();
  /// Goes on along the way up or down; true once it has arrived.
  bool Travel(bool upwards, const Curve& curve, float duration);
  /// At 0 it is down, and at 1 up.
  void Place(float height);
  void Enter(MovementState state);
  bool StopsAfter(MovementPlayMode mode) const { return IsProximityTrigger() && movementPlayMode == mode; }

  Ref<RigidBody2D> rb2d;
  ShapeFunc getShape;
  MovementState currentState = MovementState::None;
  Ref<ProximityTrigger> proximityTrigger;
  bool movementActivated = false;
  /// The angle of the spin.
  float rotation = 0;
  Vec3 downPosition;
  Vec3 upPosition;
  float downRotation = 0;
  float upRotation = 0;
  bool hasMoved = false;
  /// Seconds in the current state; with CustomInput, the share of the way up.
  float stateTime = 0;
};
