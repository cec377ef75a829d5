#include "engine/physics/bullet/mover_proxy.h"

namespace {

/// Whatever goes farther than this in one step has been put there, and must not fling what it meets.
constexpr float kLongestSweep = 2;

}  // namespace

MoverProxy::MoverProxy(btDiscreteDynamicsWorld& world, SolidPart solidPart, const Pose& pose)
    : Proxy(world), part(std::move(solidPart)), from(pose), to(pose) {
  Enter(part.shape, 0, ToBullet(pose), part.shape ? &part : nullptr);
}

bool MoverProxy::Aim(const Pose& target, bool jump, float seconds) {
  const bool moves = !target.IsNear(to);
  btVector3 velocity(0, 0, 0);
  btVector3 spin(0, 0, 0);
  travel = 0;
  if (moves) {
    from = jump || Distance(to.position, target.position) > kLongestSweep ? target : to;
    to = target;
    btTransformUtil::calculateVelocity(ToBullet(from), ToBullet(to), seconds, velocity, spin);
    travel =
        (velocity.length() + spin.length() * bullet->getCollisionShape()->getAngularMotionDisc()) * seconds;
    Advance(0);
  }
  bullet->setLinearVelocity(velocity);
  bullet->setAngularVelocity(spin);
  bullet->forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  return moves;
}

void MoverProxy::Advance(float share) {
  bullet->setWorldTransform(
      ToBullet(Pose{Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share)}));
  world.updateSingleAabb(&*bullet);
}
