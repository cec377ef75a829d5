/*
 * Turns a wanted direction into a horizontal velocity for a rigid body, one physics step at a
 * time. `Move` either accelerates or brakes, and both paths take their numbers from
 * `CurrentMoveSetting`, which picks ground or air by a ray cast downwards. `OnValueChanged` has to
 * run first, as it fills the `rb` and `col` that the rest dereferences.
 */
#include "foundation/movement/movement_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kDeadZone = 0.001f;
constexpr float kGroundMargin = 0.05f;

Vec3 Horizontal(Vec3 v) {
  return {v.x, 0, v.z};
}

void SetHorizontalVelocity(RigidBody& body, Vec3 velocity) {
  body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
}

}  // namespace

void MovementController::MoveSettings::Describe(Fields& fields) {
  fields.Value("moveAcceleration", moveAcceleration);
  fields.Value("maxSpeed", maxSpeed);
  fields.Value("reverseDamp", reverseDamp);
  fields.Value("projectionDamp", projectionDamp);
  fields.Value("brakeDamp", brakeDamp);
}

void MovementController::Describe(Fields& fields) {
  fields.Value("groundCheckLayerMask", groundCheckLayerMask);
  fields.Value("groundSetting", groundSetting);
  fields.Value("airSetting", airSetting);
}

void MovementController::OnValueChanged() {
  col = Get<Collider>();
  if (!col) {
    col = Owner()->Add<CapsuleCollider>();
  }
  rb = Owner()->GetOrAdd<RigidBody>();
  rb->SetKinematic(false);
  rb->freezeRotation = true;
}

const MovementController::MoveSettings& MovementController::CurrentMoveSetting() const {
  return IsGrounded() ? groundSetting : airSetting;
}

void MovementController::Move(Vec3 dir) {
  if (Length(Horizontal(dir)) > kDeadZone) {
    ApplyMovement(Horizontal(dir));
  } else {
    ApplyBrake();
  }
}

void MovementController::ApplyMovement(Vec3 dir) {
  const MoveSettings& settings = CurrentMoveSetting();
  const Vec3 heading = Normalized(dir);
  Vec3 velocity = Horizontal(rb->Velocity());
  const float forwardSpeed = Dot(velocity, heading);
  if (forwardSpeed < 0) {
    velocity *= settings.reverseDamp;
  } else {
    // Bleeds off sideways speed but keeps forward speed: a velocity of (1, 0, 1) heading along x
    // blends towards (1, 0, 0), so a damp of 0.05 leaves z at 0.95.
    velocity = Lerp(velocity, heading * forwardSpeed, settings.projectionDamp);
  }
  // `dir` keeps its own length here, unlike `heading`: at a length of 0.5, an acceleration of 5
  // acts as 2.5. The top speed stays the same.
  velocity += dir * (settings.moveAcceleration * Clock::kPhysicsStep);
  SetHorizontalVelocity(*rb, ClampLength(velocity, settings.maxSpeed));
}

void MovementController::ApplyBrake() {
  // The damped y is dropped by `SetHorizontalVelocity`, so braking does not slow a fall.
  SetHorizontalVelocity(*rb, rb->Velocity() * CurrentMoveSetting().brakeDamp);
  rb->interpolate = true;
}

bool MovementController::IsGrounded() const {
  // The ray starts at the object's position, so `GetRayDistance` has to measure from there to the
  // underside. The margin still counts a small gap as ground.
  const Ray down{Owner()->Position(), -kUp};
  return Physics::CastRay(down, GetRayDistance() + kGroundMargin, groundCheckLayerMask).has_value();
}

float MovementController::GetRayDistance() const {
  if (const Ref<CapsuleCollider> capsule = col.As<CapsuleCollider>()) {
    return capsule->height / 2;
  }
  if (const Ref<SphereCollider> sphere = col.As<SphereCollider>()) {
    return sphere->radius;
  }
  if (const Ref<BoxCollider> box = col.As<BoxCollider>()) {
    return box->size.y / 2;
  }
  return col->WorldBounds().extents.y;
}
