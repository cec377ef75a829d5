/*
 * Ties a dynamic body to another body by a Bullet constraint that exists as long as the proxy.
 * When the far end is kinematic or absent, a holder that touches nothing stands in for it, and Aim
 * moves that along with the connected body in each step. Connects tells whether a proxy still fits
 * its joint or has to be replaced.
 */
#include "engine/physics/bullet/joint_proxy.h"

namespace {

ObjectId ConnectedId(const Joint& joint) {
  return joint.connectedBody ? joint.connectedBody.Id() : ObjectId{};
}

}  // namespace

JointProxy::JointProxy(btDiscreteDynamicsWorld& world, Joint& source, std::shared_ptr<BodyProxy> ownBody,
                       std::shared_ptr<BodyProxy> otherBody)
    : world(world),
      joint(&source),
      connectedId(ConnectedId(source)),
      own(std::move(ownBody)),
      other(std::move(otherBody)) {
  if (!other) {
    holder.emplace(world, SolidPart{}, HolderPose());
  }
  btRigidBody& a = own->Bullet();
  btRigidBody& b = other ? other->Bullet() : holder->Bullet();
  const btTransform pin =
      ToBullet(Pose{source.Owner()->TransformPoint(source.anchor), source.Owner()->Rotation()});
  constraint.emplace(a, b, a.getWorldTransform().inverseTimes(pin), b.getWorldTransform().inverseTimes(pin));

  // The constraint's middle axis cannot be limited beyond a right angle.
  const float swing = Radians(source.swingDegrees);
  const btVector3 limit(swing, std::min(swing, Radians(85)), swing);
  constraint->setAngularLowerLimit(-limit);
  constraint->setAngularUpperLimit(limit);
  // The flag keeps the two linked bodies from colliding with each other.
  world.addConstraint(&*constraint, true);
  own->WakeUp();
}

JointProxy::~JointProxy() {
  world.removeConstraint(&*constraint);
  own->WakeUp();
}

bool JointProxy::Connects(const std::shared_ptr<BodyProxy>& a, const std::shared_ptr<BodyProxy>& b) const {
  // `other` is null for a kinematic body as well as for none, so the id is what tells those apart.
  return own == a && other == b && connectedId == ConnectedId(*joint);
}

MoverProxy* JointProxy::Aim(float seconds) {
  if (!holder || !holder->Aim(HolderPose(), false, seconds)) {
    return nullptr;
  }
  own->WakeUp();
  return &*holder;
}

Pose JointProxy::HolderPose() const {
  return joint->connectedBody ? Pose::Of(*joint->connectedBody->Owner()) : Pose{};
}
