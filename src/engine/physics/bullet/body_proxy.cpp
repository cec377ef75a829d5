#include "engine/physics/bullet/body_proxy.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/physics/body_poses.h"

namespace {

constexpr float kLightest = 1e-4f;

}  // namespace

BodyProxy::BodyProxy(btDiscreteDynamicsWorld& world, RigidBody& rigidBody,
                     std::vector<PlacedPart> placedParts)
    : Proxy(world),
      body(&rigidBody),
      parts(std::move(placedParts)),
      mass(rigidBody.mass),
      centerOfMass(FindCenterOfMass()),
      lastPose(BodyPoses::Of(rigidBody)) {
  Enter(JoinedShape(), std::max(mass, kLightest), CenterTransform(),
        parts.empty() ? nullptr : &parts.front().part);
  rigidBody.WakeUp();
}

std::shared_ptr<btCollisionShape> BodyProxy::JoinedShape() const {
  const auto placeOf = [this](const PlacedPart& placed) {
    return ToBullet(Pose{placed.offset.position - centerOfMass, placed.offset.rotation});
  };
  // A lone hull is moved into place itself: a compound of one would add its own work to every contact test.
  const auto* hull =
      parts.size() == 1 ? dynamic_cast<const btConvexHullShape*>(parts[0].part.shape.get()) : nullptr;
  if (hull != nullptr) {
    const btTransform place = placeOf(parts[0]);
    auto placed = std::make_shared<btConvexHullShape>();
    placed->setMargin(hull->getMargin());
    for (int i = 0; i < hull->getNumPoints(); ++i) {
      placed->addPoint(place * hull->getScaledPoint(i), false);
    }
    placed->recalcLocalAabb();
    return placed;
  }
  auto compound = std::make_shared<btCompoundShape>(false, Count(parts));
  for (const PlacedPart& placed : parts) {
    compound->addChildShape(placeOf(placed), placed.part.shape.get());
  }
  return compound;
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
  return parts[HasIndex(parts, index) ? index : 0].part.collider;
}

void BodyProxy::BeginStep(float seconds) {
  RigidBody& state = *body;
  if (BodyPoses::Of(state) != lastPose) {
    lastPose = BodyPoses::Of(state);
    bullet->setCenterOfMassTransform(CenterTransform());
    state.WakeUp();
  }
  const Vec3 pull = (state.useGravity ? Physics::Gravity() : Vec3(0)) + state.force * bullet->getInvMass();
  state.force = Vec3(0);
  if (ToBullet(pull) != bullet->getGravity()) {
    bullet->setGravity(ToBullet(pull));
    state.WakeUp();
  }
  if (!state.asleep && !IsAwake()) {
    WakeUp();
  }

  const Vec3 spin = state.freezeRotation ? Vec3(0) : state.angularVelocity;
  bullet->setAngularFactor(state.freezeRotation ? 0.0f : 1.0f);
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
  if (state.asleep && !IsAwake()) {
    return;
  }
  state.asleep = !IsAwake();
  state.velocity = state.asleep ? Vec3(0) : FromBullet(bullet->getLinearVelocity());
  state.angularVelocity = state.asleep ? Vec3(0) : FromBullet(bullet->getAngularVelocity());
  lastPose = FromBullet(bullet->getWorldTransform());
  lastPose.position -= lastPose.rotation * centerOfMass;
  BodyPoses::Report(state, lastPose);
}

Vec3 BodyProxy::FindCenterOfMass() const {
  Vec3 moment;
  float volume = 0;
  for (const auto& [part, offset] : parts) {
    btVector3 low;
    btVector3 high;
    part.shape->getAabb(ToBullet(offset), low, high);
    const btVector3 size = high - low;
    const float weight = size.x() * size.y() * size.z();
    moment += FromBullet(low + high) * (weight / 2);
    volume += weight;
  }
  return volume > 0 ? moment / volume : Vec3(0);
}

btTransform BodyProxy::CenterTransform() const {
  return ToBullet(Pose{lastPose.position + lastPose.rotation * centerOfMass, lastPose.rotation});
}
