/*
 * Passes a bump on as a velocity: on first contact the other walker is flagged as pushed and
 * thrown away from this one. While its flag holds, `CurrentMoveSetting` hands the pushed settings
 * to the inherited movement and braking, until a delayed call clears it.
 */
#include "foundation/movement/movement_push_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/routines/routine_helper.h"

void MovementPushController::Describe(Fields& fields) {
  MovementController::Describe(fields);
  fields.Value("pushedSetting", pushedSetting);
  fields.Value("pushedAirSetting", pushedAirSetting);
  fields.Value("pushedDuration", pushedDuration);
}

void MovementPushController::OnCollisionContact(const Collision& collision, ContactPhase phase) {
  constexpr float kPushSpeed = 10;
  const Ref<RigidBody> body = phase == ContactPhase::Enter ? collision.collider->AttachedBody() : nullptr;
  if (const Ref<MovementPushController> other = body ? body->Get<MovementPushController>() : nullptr) {
    other->Pushed();
    // Replaces the old velocity rather than adding to it. The other's next `ApplyMovement` clamps
    // its horizontal part to the pushed `maxSpeed`.
    body->SetVelocity(Normalized(body->Position() - rb->Position()) * kPushSpeed);
  }
}

void MovementPushController::Pushed() {
  isPushed = true;
  RoutineHelper::DelayedCall(pushedDuration, WhileAlive([this] { isPushed = false; }));
}

const MovementController::MoveSettings& MovementPushController::CurrentMoveSetting() const {
  if (!isPushed) {
    return MovementController::CurrentMoveSetting();
  }
  return IsGrounded() ? pushedSetting : pushedAirSetting;
}
