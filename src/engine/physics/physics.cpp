#include "engine/physics/physics.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/body_poses.h"
#include "engine/physics/box2d/dynamics_2d.h"
#include "engine/physics/box2d/flat_shape.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/bullet/dynamics.h"

namespace {

bool stepsAutomatically = true;

/// What the trigger tests of the last step found, by the placings of both shapes, so that a pair in which
/// neither has moved is not tested again: pieces at rest in a trigger would otherwise ask Bullet every step.
class KnownOverlaps {
 public:
  bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (!a.MayOverlap(b)) {
      return false;
    }
    const Key key{a.Placing(), b.Placing()};
    const auto known = std::ranges::lower_bound(previous, key, {}, &Answer::first);
    const bool overlap = known != previous.end() && known->first == key ? known->second : a.Overlaps(b);
    current.emplace_back(key, overlap);
    return overlap;
  }

  /// What this step found is what the next one knows.
  void EndStep() {
    std::ranges::sort(current);
    std::swap(previous, current);
    current.clear();
  }

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  using Answer = std::pair<Key, bool>;

  std::vector<Answer> previous;
  std::vector<Answer> current;
};

struct Simulations {
  Dynamics dynamics;
  ContactLedger3D contacts;
  KnownOverlaps overlaps;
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

/// Each shape is brought up to date once, not again for every trigger that it is tested against.
void NoteTriggers(ContactLedger3D& contacts, KnownOverlaps& overlaps,
                  const std::vector<StepCollider3D>& colliders) {
  std::vector<const ColliderShape*> shapes;
  for (const StepCollider3D& entry : colliders) {
    shapes.push_back(&entry.collider->Shape());
  }
  contacts.NoteTriggers(colliders,
                        [&](size_t a, size_t b) { return overlaps.Overlap(*shapes[a], *shapes[b]); });
  overlaps.EndStep();
}

/// A flat shape is made only for a collider in a pair that may touch, and once, since making one cuts its
/// outline into pieces.
void NoteTriggers(ContactLedger2D& contacts, const std::vector<StepCollider2D>& colliders) {
  std::vector<std::optional<FlatShape>> shapes(colliders.size());
  const auto shape = [&](size_t index) -> const FlatShape& {
    if (!shapes[index]) {
      shapes[index].emplace(OutlineIn({}, *colliders[index].collider));
    }
    return *shapes[index];
  };
  contacts.NoteTriggers(colliders, [&shape](size_t a, size_t b) { return shape(a).Overlaps(shape(b)); });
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

  NoteTriggers(simulations.contacts, simulations.overlaps, colliders);
  NoteTriggers(simulations.contacts2D, colliders2D);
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
