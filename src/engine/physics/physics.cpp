#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/body_poses.h"
#include "engine/physics/box2d/dynamics_2d.h"
#include "engine/physics/box2d/flat_shape.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/bullet/dynamics.h"

namespace {

bool stepsAutomatically = true;

struct Simulations {
  Dynamics dynamics;
  ContactLedger3D contacts;
  Dynamics2D dynamics2D;
  ContactLedger2D contacts2D;
};

/// Never destroyed, since at exit the components that it refers to may have gone first.
Simulations& TheSimulations() {
  static auto* const simulations = new Simulations;
  return *simulations;
}

/// The running colliders that can touch anything. With no body of their kind about, none can.
template <class ColliderKind, class BodyKind>
std::vector<StepCollider<ColliderKind, BodyKind>> GatherColliders(const BodyIndex<BodyKind>& index) {
  std::vector<StepCollider<ColliderKind, BodyKind>> entries;
  if (index.Bodies().empty()) {
    return entries;
  }
  const PhysicsSettings& settings = PhysicsSettings::Get();
  for (ColliderKind* collider : ColliderKind::Running().Members()) {
    const SceneObject& object = *collider->Owner();
    if (settings.TouchedBy(object.Layer()).bits != 0) {
      entries.push_back({collider, index.Above(&object), object.Layer()});
    }
  }
  return entries;
}

/// Calls `onHit` for each collider in the ray's way. It gives how far the ray is still of interest.
template <class OnHit>
void CastAgainstAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers, OnHit onHit) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  for (Collider* collider : Collider::Running().Members()) {
    if ((triggers == Triggers::Hit || !collider->isTrigger) && layers.Contains(collider->Owner()->Layer())) {
      if (const std::optional<RayHit> hit = collider->CastRay(unit, maxDistance)) {
        maxDistance = onHit(*hit);
      }
    }
  }
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
  std::optional<RayHit> nearest;
  CastAgainstAll(ray, maxDistance, layers, triggers, [&](const RayHit& hit) {
    nearest = hit;
    return hit.distance;
  });
  return nearest;
}

std::vector<RayHit> Physics::CastRayAll(const Ray& ray, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
  std::vector<RayHit> hits;
  CastAgainstAll(ray, maxDistance, layers, triggers, [&](const RayHit& hit) {
    hits.push_back(hit);
    return maxDistance;
  });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit2D> Physics::CastRay2D(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
  std::optional<RayHit2D> nearest;
  for (Collider2D* collider : Collider2D::Running().Members()) {
    if (!layers.Contains(collider->Owner()->Layer())) {
      continue;
    }
    if (const auto hit =
            FlatShape(OutlineIn({}, *collider)).CastRay(origin, Normalized(direction), maxDistance)) {
      nearest = hit;
      nearest->collider = collider;
      maxDistance = hit->distance;
    }
  }
  return nearest;
}

Vec3 Physics::Gravity() {
  return PhysicsSettings::Get().gravity;
}

void Physics::Step(float seconds) {
  Simulations& simulations = TheSimulations();
  BodyPoses::BeginStep();

  const BodyIndex<RigidBody> bodies;
  auto colliders = GatherColliders<Collider>(bodies);
  std::erase_if(colliders, [](const StepCollider3D& entry) { return !entry.collider->Shape().Solid(); });
  simulations.dynamics.Step(bodies.Bodies(), colliders, seconds, simulations.contacts);

  const BodyIndex<RigidBody2D> bodies2D;
  const auto colliders2D = GatherColliders<Collider2D>(bodies2D);
  simulations.dynamics2D.Step(bodies2D.Bodies(), colliders2D, seconds, simulations.contacts2D);

  BodyPoses::EndStep();

  simulations.contacts.NoteTriggers(
      colliders, [](const Collider& a, const Collider& b) { return a.Shape().Overlaps(b.Shape()); });
  simulations.contacts2D.NoteTriggers(colliders2D, [](const Collider2D& a, const Collider2D& b) {
    return FlatShape(OutlineIn({}, a)).Overlaps(FlatShape(OutlineIn({}, b)));
  });
  simulations.contacts.Deliver();
  simulations.contacts2D.Deliver();
}

bool Physics::StepsAutomatically() {
  return stepsAutomatically;
}

void Physics::SetStepsAutomatically(bool value) {
  stepsAutomatically = value;
}

void Physics::Interpolate(float share) {
  BodyPoses::Interpolate(share);
}
