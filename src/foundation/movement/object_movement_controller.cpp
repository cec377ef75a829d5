/*
 * Drives a kinematic 2D body between two poses, spins it or lets it drop. `OnCreate` either starts
 * it at once or builds a trigger zone whose event calls `StartMovement`. From then on
 * `OnPhysicsStep` does the work, through `RunCycle` for the timed cycle or `FollowInput` for a
 * held input, and both end in `Place`. `hasMoved` allows one start until `ReviveReset`, while
 * `movementActivated` gates the physics step and goes off when a play mode is complete.
 */
#include "foundation/movement/object_movement_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "foundation/triggers/proximity_trigger.h"

void ObjectMovementController::Describe(Fields& fields) {
  fields.Value("movmentTrigger", movmentTrigger);
  fields.Value("useGravity", useGravity);
  fields.Value("useMovement", useMovement);
  fields.Value("useRotation", useRotation);
  fields.Value("separateMoveUpDown", separateMoveUpDown);
  fields.Value("resetOnPlayerRevive", resetOnPlayerRevive);
  fields.Value("customInputPressed", customInputPressed);
  fields.Value("moveToPosition", moveToPosition);
  fields.Value("moveToRotation", moveToRotation);
  fields.Value("moveTriggerPosition", moveTriggerPosition);
  fields.Value("moveTriggerSize", moveTriggerSize);
  fields.Value("moveTriggerRotation", moveTriggerRotation);
  fields.Value("movementPlayMode", movementPlayMode);
  fields.Value("moveUpDuration", moveUpDuration);
  fields.Value("moveDownDuration", moveDownDuration);
  fields.Value("moveUpWait", moveUpWait);
  fields.Value("moveDownWait", moveDownWait);
  fields.Value("moveUpCurveName", moveUpCurveName);
  fields.Value("moveDownCurveName", moveDownCurveName);
  fields.Value("moveUpCurve", moveUpCurve);
  fields.Value("moveDownCurve", moveDownCurve);
  fields.Value("rotationSpeed", rotationSpeed);
  fields.Value("startVelocity", startVelocity);
  fields.Value("gravityScale", gravityScale);
  fields.Value("startAngularVelocity", startAngularVelocity);
}

Vec2 ObjectMovementController::Rotate(Vec2 v, float degrees) {
  return Vec2(AngleAxis(degrees, kForward) * Vec3(v, 0));
}

void ObjectMovementController::OnCreate() {
  ValidateRb2d();
  // Taken here as well as in `StartMovement`, so that a `ReviveReset` before any start has a pose
  // to return to.
  RememberDownPose();
  if (IsMovingObject()) {
    StartMovement();
  } else {
    CreateProximityTrigger();
  }
}

void ObjectMovementController::ValidateRb2d() {
  rb2d = Owner()->GetOrAdd<RigidBody2D>();
  rb2d->SetKinematic(true);
  rb2d->interpolate = true;
}

void ObjectMovementController::CreateProximityTrigger() {
  const Ref<SceneObject> zone = SceneObject::Create("ProximityTrigger");
  zone->SetLayer(Layers::IndexOf("Trigger"));
  // A sibling of the object, not a child, so the zone stays put while the object moves.
  zone->SetParent(Owner()->Parent());
  zone->SetPosition(Owner()->Position() + Vec3(moveTriggerPosition, 0));
  zone->SetEulerAngles({0, 0, moveTriggerRotation});
  const Ref<BoxCollider2D> box = zone->Add<BoxCollider2D>();
  box->isTrigger = true;
  box->size = moveTriggerSize;
  proximityTrigger = zone->Add<ProximityTrigger>();
  proximityTrigger->OnTrigger.Add(WhileAlive([this] { StartMovement(); }));
}

void ObjectMovementController::RememberDownPose() {
  downPosition = Owner()->Position();
  downRotation = Owner()->EulerAngles().z;
}

void ObjectMovementController::StartMovement() {
  if (hasMoved || movementActivated || !(EnabledMovement() || EnabledRotation() || EnabledGravity())) {
    return;
  }
  hasMoved = true;
  RememberDownPose();
  // Gravity excludes the other two: `movementActivated` stays false, so `OnPhysicsStep` leaves the
  // falling body to the simulation.
  if (EnabledGravity()) {
    StartFalling();
    return;
  }
  movementActivated = true;
  rotation = downRotation;
  // The target is an offset from the pose at the start: from an angle of 30, a `moveToRotation` of
  // 90 ends at 120.
  upPosition = downPosition + moveToPosition;
  upRotation = downRotation + moveToRotation;
  Enter(MovementState::MoveUp);
}

void ObjectMovementController::StartFalling() {
  Owner()->SetLayer(Layers::IndexOf("Dynamic"));
  rb2d->SetKinematic(false);
  rb2d->automaticMass = true;
  rb2d->SetVelocity(startVelocity);
  rb2d->SetAngularVelocity(startAngularVelocity);
  rb2d->gravityScale = gravityScale;
}

void ObjectMovementController::ReviveReset() {
  if (!resetOnPlayerRevive) {
    return;
  }
  // Both flags have to be cleared before the `StartMovement` below, which returns early if either
  // is set.
  hasMoved = false;
  movementActivated = false;
  rb2d->SetKinematic(true);
  rb2d->SetVelocity(Vec2(0));
  rb2d->SetAngularVelocity(0);
  Owner()->SetPosition(downPosition);
  rb2d->SetPosition(Vec2(downPosition));
  rb2d->SetRotation(downRotation);
  Enter(MovementState::MoveUp);
  if (proximityTrigger) {
    proximityTrigger->Owner()->SetActive(true);
  }
  if (IsMovingObject()) {
    StartMovement();
  }
}

void ObjectMovementController::OnPhysicsStep() {
  if (!movementActivated) {
    return;
  }
  if (useMovement && IsCustomInput()) {
    FollowInput();
  } else if (useMovement) {
    RunCycle();
  }
  if (EnabledRotation()) {
    rotation += Clock::kPhysicsStep * rotationSpeed;
    rb2d->TurnTo(rotation);
  }
}

void ObjectMovementController::FollowInput() {
  // `stateTime` is a share from 0 to 1 here, not seconds. With a `moveUpDuration` of 0.5, holding
  // the input for half a second reaches the top, and letting go midway turns back from that point.
  // The up curve serves both directions.
  const float change =
      customInputPressed ? Clock::kPhysicsStep / moveUpDuration : -Clock::kPhysicsStep / moveDownDuration;
  stateTime = Clamp01(stateTime + change);
  Place(moveUpCurve.Evaluate(stateTime));
}

void ObjectMovementController::RunCycle() {
  const bool separate = EnableSeparateMoveUpDown();
  stateTime += Clock::kPhysicsStep;
  // Without separate settings, the way down borrows the duration, wait and curve of the way up.
  // `Enter` sets the time back to 0 and the waits compare with `>`, so even a wait of 0 takes one
  // physics step.
  switch (currentState) {
    case MovementState::MoveUp:
      if (Travel(true, moveUpCurve, moveUpDuration)) {
        Enter(MovementState::MoveDownWait);
        // `StopsAfter` is true only for a proximity start, so an object of the `Moving` kind keeps
        // cycling whatever its play mode.
        movementActivated = !StopsAfter(MovementPlayMode::PlayOnce);
      }
      break;
    case MovementState::MoveDownWait:
      if (stateTime > (separate ? moveDownWait : moveUpWait)) {
        Enter(MovementState::MoveDown);
      }
      break;
    case MovementState::MoveDown:
      if (Travel(false, separate ? moveDownCurve : moveUpCurve,
                 separate ? moveDownDuration : moveUpDuration)) {
        Enter(MovementState::MoveUpWait);
        movementActivated = !StopsAfter(MovementPlayMode::PlayLoopOnce);
      }
      break;
    case MovementState::MoveUpWait:
      if (stateTime > moveUpWait) {
        Enter(MovementState::MoveUp);
      }
      break;
    case MovementState::None:
      break;
  }
}

bool ObjectMovementController::Travel(bool upwards, const Curve& curve, float duration) {
  // The time has just been advanced, so a duration of 0 gives an infinite share and arrives on the
  // first step.
  const float share = stateTime / duration;
  const bool hasArrived = share > 1;
  // Arrival uses 1 instead of the curve, so the end pose is exact even if the curve ends
  // elsewhere.
  const float progress = hasArrived ? 1 : curve.Evaluate(share);
  // The way down mirrors the progress: a quarter of the way along a linear curve, the height is
  // 0.75.
  Place(upwards ? progress : 1 - progress);
  return hasArrived;
}

void ObjectMovementController::Place(float height) {
  rb2d->MoveTo(Vec2(Lerp(downPosition, upPosition, height)));
  // With a spin enabled, `OnPhysicsStep` owns the angle, and blending it here would compete with
  // that.
  if (!EnabledRotation()) {
    rb2d->TurnTo(Lerp(downRotation, upRotation, height));
  }
}

void ObjectMovementController::Enter(MovementState state) {
  currentState = state;
  stateTime = 0;
}
