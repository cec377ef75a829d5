/*
 * Compares the body's height with the surface found by a downward ray, once per physics step.
 * Until the first contact it only sets light drag; from then on it applies water drag, vertical
 * damping and lift on every step, even when the body rises above the surface again.
 */
#include "level/liquid/water_bouancy.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

void WaterBouancy::Describe(Fields& fields) {
  fields.Value("floatOffset", floatOffset);
  fields.Value("bounceFrequency", bounceFrequency);
  fields.Value("bounceHeight", bounceHeight);
  fields.Value("bouancyMultiplier", bouancyMultiplier);
  fields.Value("waterDrag", waterDrag);
  fields.Value("waterAngDrag", waterAngDrag);
  fields.Value("yMultiplier", yMultiplier);
}

void WaterBouancy::OnFirstFrame() {
  randomOffset = Random().Float(0, 10);
  rb = Get<RigidBody>();
}

void WaterBouancy::OnPhysicsStep() {
  if (!rb) {
    return;
  }
  const float depth = Depth();
  if (!isInWater) {
    if (depth >= 0) {
      rb->drag = 0;
      rb->angularDrag = 0.05f;
      return;
    }
    HitWater();
  }
  rb->drag = waterDrag;
  rb->angularDrag = waterAngDrag;
  // Gravity times a negative depth points up, and above the float line the lift is zero. With a
  // multiplier of 2, a depth of -0.5 cancels exactly one step of gravity.
  const Vec3 lift = Physics::Gravity() * (std::min(0.0f, depth) * bouancyMultiplier * Clock::kPhysicsStep);
  rb->SetVelocity(rb->Velocity() * Vec3(1, yMultiplier, 1) + lift);
}

float WaterBouancy::Depth() {
  const Vec3 position = rb->Position();
  const Ray down{{position.x, 100, position.z}, -kUp};
  if (const std::optional<RayHit> hit = Physics::CastRay(down, 999, LayerMask::Of({"NoCollision"}))) {
    // A miss keeps the last height. Before any hit that is the lowest float, so the depth is
    // hugely positive and the body counts as dry.
    lastY = hit->point.y;
  }
  // Runs between -bounceHeight and 0, and the random offset keeps objects from bobbing in step.
  const float bob =
      bounceHeight * (std::sin((Clock::PhysicsTime() + randomOffset) * bounceFrequency) - 1) / 2;
  return position.y - lastY - floatOffset + bob;
}

void WaterBouancy::HitWater() {
  isInWater = true;
  onHitWater.Raise();
  for (const Ref<ParticleEmitter>& emitter : Owner()->GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
    emitter->Owner()->SetActive(true);
  }
}
