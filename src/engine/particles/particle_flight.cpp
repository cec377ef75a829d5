/*
 * Carries one particle through one time step and tells the caller whether it still lives. Advance
 * lets Move change the age, velocity and position, then tests the path against colliders, the new
 * place against the kill plane and the age against the lifetime; the first test that fails ends
 * the particle. Positions and velocities stay in the simulation's space and pass through the
 * frame's matrices where they meet world objects. Hits are appended without their `emitter`.
 */
#include "engine/particles/particle_flight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kSwayRadiansPerSecond = 4;
/// A particle that has bounced starts this far clear of the surface, so that it does not hit it again.
constexpr float kClearance = 0.01f;

/// The share of its own flight that a homing particle still has at this point of its life.
float Freedom(float progress) {
  return 1 - progress * progress * progress;
}

}  // namespace

void ParticleFlight::Describe(Fields& fields) {
  fields.Value("gravity", gravity);
  fields.Value("drag", drag);
  fields.Value("sway", sway);
  fields.Value("orbit", orbit);
  fields.Value("target", target);
  fields.Value("killPlane", killPlane);
  fields.Value("collideWith", collideWith);
  fields.Value("bounce", bounce);
}

bool ParticleFlight::Advance(Particle& particle, float seconds, const Frame& frame,
                             std::vector<ParticleHit>& hits) const {
  const Vec3 from = particle.position;
  Move(particle, seconds, frame);

  if (collideWith != LayerMask() && !Collide(particle, from, frame, hits)) {
    return false;
  }
  if (killPlane) {
    const Vec3 offset = TransformPoint(frame.toWorld, particle.position) - killPlane->Position();
    if (Dot(offset, killPlane->Up()) < 0) {
      return false;
    }
  }
  const bool isAlive = particle.age < particle.lifetime;
  // Only old age counts as reaching the target: a particle ended by a collider or the kill plane
  // has already returned.
  if (!isAlive && target) {
    hits.push_back({.other = target, .point = target->Position()});
  }
  return isAlive;
}

void ParticleFlight::Move(Particle& particle, float seconds, const Frame& frame) const {
  const float freedomBefore = Freedom(particle.Progress());
  particle.age += seconds;
  particle.angle += particle.spin * seconds;

  const Vec3 oldVelocity = particle.velocity;
  particle.velocity -= kUp * (gravity * particle.unit * seconds);
  particle.velocity *= std::exp(-drag * seconds);
  // Averaging the old and new velocity keeps a fall exact at any step length when there is no
  // drag: from rest, with gravity 10 and unit 1, 0.1 seconds give a speed of 1 and a drop of 0.05.
  particle.position += (oldVelocity + particle.velocity) * (seconds / 2);

  if (sway != 0) {
    const float swing = std::cos(particle.age * kSwayRadiansPerSecond + particle.quirk.y * kPi);
    const Vec3 side = Normalized(Vec3(particle.quirk.x, 0, particle.quirk.z));
    particle.position += side * (swing * sway * particle.unit * seconds);
  }
  if (orbit != 0) {
    const Quat turn = AngleAxis(orbit * seconds, frame.axis);
    particle.position = frame.centre + turn * (particle.position - frame.centre);
    particle.velocity = turn * particle.velocity;
  }
  // The pull comes after sway and orbit, so that they cannot carry a particle off its goal. The
  // shares of successive steps multiply: progress 0 to 0.5 keeps 0.875 of the way, and 0.5 to 1
  // keeps 0 / 0.875, which lands on the goal.
  if (target && freedomBefore > 0) {
    const Vec3 goal = TransformPoint(frame.fromWorld, target->Position());
    particle.position = Lerp(goal, particle.position, Freedom(particle.Progress()) / freedomBefore);
  }
}

bool ParticleFlight::Collide(Particle& particle, Vec3 from, const Frame& frame,
                             std::vector<ParticleHit>& hits) const {
  const Vec3 start = TransformPoint(frame.toWorld, from);
  const Vec3 way = TransformPoint(frame.toWorld, particle.position) - start;
  const float distance = Length(way);
  // A particle that has not moved has no direction, and dividing by its distance would give no
  // valid ray.
  const std::optional<RayHit> hit =
      distance > 0 ? Physics::CastRay({start, way / distance}, distance, collideWith, Triggers::Skip)
                   : std::nullopt;
  if (!hit) {
    return true;
  }
  hits.push_back({.other = hit->collider->Owner(), .point = hit->point});
  const Vec3 normal = Normalized(Vec3(frame.fromWorld * Vec4(hit->normal, 0)));
  // The clearance is added in world units, before the conversion. Whatever travel was left beyond
  // the surface in this step is dropped.
  particle.position = TransformPoint(frame.fromWorld, hit->point + hit->normal * kClearance);
  particle.velocity = glm::reflect(particle.velocity, normal) * bounce;
  return bounce > 0;
}
