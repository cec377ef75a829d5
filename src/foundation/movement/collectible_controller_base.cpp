/*
 * Flies a collected pick-up to its collector. MoveToTransform records its position and velocity,
 * and OnFrame then runs UpdateMovement until t reaches 1 and the object is destroyed.
 */
#include "foundation/movement/collectible_controller_base.h"

#include "engine/core/clock.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/platform/application.h"

void CollectibleControllerBase::Describe(Fields& fields) {
  fields.Value("rb2d", rb2d);
  fields.Value("col", col);
  fields.Value("duration", duration);
  fields.Value("velocityDampening", velocityDampening);
}

void CollectibleControllerBase::EnsureComponents() {
  rb2d = rb2d ? rb2d : Get<RigidBody2D>();
  col = col ? col : Get<Collider2D>();
}

void CollectibleControllerBase::MoveToTransform(Ref<RigidBody2D> otherRb2d) {
  EnsureComponents();
  col->SetEnabled(false);
  vel = rb2d->Velocity();
  target = otherRb2d;
  startPos = rb2d->Position();
  rb2d->SetKinematic(true);
}

void CollectibleControllerBase::OnFrame() {
  if (target && Application::IsPlaying()) {
    UpdateMovement();
  }
}

void CollectibleControllerBase::UpdateMovement() {
  // A duration of zero or less finishes in the first frame.
  t = duration > 0 ? t + Clock::DeltaTime() / duration : 1;
  // The old motion dies away: with a dampening of 0.2, a velocity of 10 counts as 2, then 0.4,
  // then 0.08.
  vel *= velocityDampening;
  travel += vel * Clock::kPhysicsStep;
  // The target's position is read afresh each frame, so the flight follows a collector that moves.
  Owner()->SetPosition({Lerp(startPos + travel, Vec2(target->Owner()->Position()), t), 0});
  if (t >= 1) {
    MovementComplete();
    Destroy(Owner());
  }
}
