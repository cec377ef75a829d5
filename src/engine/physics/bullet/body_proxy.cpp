/*
 * Keeps a Bullet rigid body in step with a dynamic `RigidBody` and its solid parts. Bullet puts a
 * body's origin at its centre of mass, so poses are shifted on the way in and shifted back on the
 * way out. `BeginStep` hands over moves, forces and velocities before Bullet runs, and `EndStep`
 * reports the result and the sleeping state afterwards. `lastPose` links the two, as a pose that
 * differs from it must have been set from elsewhere.
 */
#include "engine/physics/bullet/body_proxy.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/physics/body_poses.h"

namespace {

// Bullet takes a mass of zero to mean a static body, so the mass is kept above it.
constexpr float kLightest = 1e-4f;

/// Bullet tests a shape faster on its own than as the only part of a compound. So a body of one part has that
/// part itself when it sits at the body's centre, or else a copy of it moved there if it is a hull.
std::shared_ptr<btCollisionShape> SolePartOf(const btCompoundShape& compound,
                                             const std::shared_ptr<btCollisionShape>& part) {
  if (compound.getNumChildShapes() != 1) {
    return nullptr;
  }
  const btTransform& place = compound.getChildTransform(0);
  if (FromBullet(place).IsNear(Pose{})) {
    return part;
  }
  if (part->getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) {
    return nullptr;
  }
  const auto& hull = static_cast<const btConvexHullShape&>(*part);
  auto moved = std::make_shared<btConvexHullShape>();
  moved->setMargin(hull.getMargin());
  for (int i = 0; i < hull.getNumPoints(); ++i) {
    // The points are scaled and placed here, so the new hull needs no scaling of its own. The
    // `false` puts off the bounds until all points are in.
    moved->addPoint(place * hull.getScaledPoint(i), false);
  }
  moved->recalcLocalAabb();
  return moved;
}

}  // namespace

BodyProxy::BodyProxy(btDiscreteDynamicsWorld& world, RigidBody& rigidBody,
                     std::vector<PlacedPart> placedParts)
    : Proxy(world),
      body(&rigidBody),
      parts(std::move(placedParts)),
      mass(rigidBody.mass),
      centerOfMass(FindCenterOfMass()),
      lastPose(BodyPoses::Of(rigidBody)) {
  auto compound = std::make_shared<btCompoundShape>(false, Count(parts));
  for (const auto& [part, offset] : parts) {
    // Bullet holds only a raw pointer to the child shape; `parts` keeps it alive.
    compound->addChildShape(ToBullet(Pose{offset.position - centerOfMass, offset.rotation}),
                            part.shape.get());
  }
  const float bodyMass = std::max(mass, kLightest);
  const std::shared_ptr<btCollisionShape> sole =
      parts.empty() ? nullptr : SolePartOf(*compound, parts[0].part.shape);
  Enter(sole ? sole : compound, bodyMass, CenterTransform(), parts.empty() ? nullptr : &parts.front().part);
  if (sole) {
    // It keeps the compound's inertia, which Bullet takes from its bounds, so that the body turns as it did.
    btVector3 inertia;
    compound->calculateLocalInertia(bodyMass, inertia);
    bullet->setMassProps(bodyMass, inertia);
    // setMassProps changes only the local inertia, so the one in world axes has to be brought up
    // to date.
    bullet->updateInertiaTensor();
  }
  rigidBody.WakeUp();
}

bool BodyProxy::Matches(const std::vector<PlacedPart>& others) const {
  return mass == body->mass &&
         std::ranges::equal(parts, others, [](const PlacedPart& a, const PlacedPart& b) {
           // The offsets come from world poses, which are less exact the farther out the body is.
           return a.part == b.part && Distance(a.offset.position, b.offset.position) < 2e-3f &&
                  std::abs(glm::dot(a.offset.rotation, b.offset.rotation)) > 0.99999f;
         });
}

Ref<Collider> BodyProxy::ColliderAt(int index) const {
  // An index that names no part falls back to the first one, as for a sole shape, which has no
  // numbered children. `parts` must not be empty.
  return parts[HasIndex(parts, index) ? index : 0].part.collider;
}

void BodyProxy::BeginStep(float seconds) {
  RigidBody& state = *body;
  if (BodyPoses::Of(state) != lastPose) {
    lastPose = BodyPoses::Of(state);
    bullet->setCenterOfMassTransform(CenterTransform());
    state.WakeUp();
  }
  // Bullet's gravity is an acceleration, so force is divided by mass: a force of 10 on a mass of 2
  // adds 5. The force is then cleared and must be set again for the next step.
  const Vec3 pull = (state.useGravity ? Physics::Gravity() : Vec3(0)) + state.force * bullet->getInvMass();
  state.force = Vec3(0);
  if (ToBullet(pull) != bullet->getGravity()) {
    bullet->setGravity(ToBullet(pull));
    state.WakeUp();
  }
  // This comes after the pose and gravity checks, so that a body they woke is woken in Bullet
  // before the step.
  if (!state.asleep && !IsAwake()) {
    WakeUp();
  }

  const Vec3 spin = state.freezeRotation ? Vec3(0) : state.angularVelocity;
  bullet->setAngularFactor(state.freezeRotation ? 0.0f : 1.0f);
  // Dividing, rather than subtracting a share, means that even huge drag cannot reverse the
  // motion. With drag 1 and 0.02 seconds, a speed of 10 becomes about 9.8.
  bullet->setLinearVelocity(ToBullet(state.velocity / (1 + state.drag * seconds)));
  bullet->setAngularVelocity(ToBullet(spin / (1 + state.angularDrag * seconds)));
  LimitSpeeds();
}

void BodyProxy::LimitSpeeds() {
  bullet->setLinearVelocity(
      ToBullet(ClampLength(FromBullet(bullet->getLinearVelocity()), body->maxVelocity)));
  bullet->setAngularVelocity(
      ToBullet(ClampLength(FromBullet(bullet->getAngularVelocity()), body->maxAngularVelocity)));
}

void BodyProxy::EndStep() {
  RigidBody& state = *body;
  // Only a body that was asleep and still is gets skipped. In the step where it falls asleep, it
  // still reports its final pose and zero velocities.
  if (state.asleep && !IsAwake()) {
    return;
  }
  state.asleep = !IsAwake();
  state.velocity = state.asleep ? Vec3(0) : FromBullet(bullet->getLinearVelocity());
  state.angularVelocity = state.asleep ? Vec3(0) : FromBullet(bullet->getAngularVelocity());
  lastPose = FromBullet(bullet->getWorldTransform());
  // Goes from the centre of mass back to the body's origin, the reverse of `CenterTransform`.
  lastPose.position -= lastPose.rotation * centerOfMass;
  BodyPoses::Report(state, lastPose);
}

// Weighs each part by the volume of its bounding box along the body's axes. A box of volume 1 at x
// = 0 and one of volume 3 at x = 4 give 12 / 4 = 3. The constructor calls this while initializing,
// so `parts` has to be declared before `centerOfMass`.
Vec3 BodyProxy::FindCenterOfMass() const {
  Vec3 moment;
  float volume = 0;
  for (const auto& [part, offset] : parts) {
    btVector3 low;
    btVector3 high;
    part.shape->getAabb(ToBullet(offset), low, high);
    const btVector3 size = high - low;
    const float weight = size.x() * size.y() * size.z();
    // `low + high` is twice the centre of the box, hence the half.
    moment += FromBullet(low + high) * (weight / 2);
    volume += weight;
  }
  return volume > 0 ? moment / volume : Vec3(0);
}

btTransform BodyProxy::CenterTransform() const {
  return ToBullet(Pose{lastPose.position + lastPose.rotation * centerOfMass, lastPose.rotation});
}
