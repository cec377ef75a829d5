#include "engine/physics/bullet/mover_proxy.h"

#include "engine/core/clock.h"

namespace {

/// Whatever goes farther than this in one step has been put there, and must not fling what it meets.
constexpr float kLongestSweep = 2;
constexpr int kMostStepsPerMove = 16;

Pose Between(const Pose& a, const Pose& b, float share) {
  return {Lerp(a.position, b.position, share), Slerp(a.rotation, b.rotation, share)};
}

}  // namespace

MoverProxy::MoverProxy(btDiscreteDynamicsWorld& world, SolidPart solidPart, const Pose& pose)
    : Proxy(world), part(std::move(solidPart)), goal(pose), from(pose), to(pose) {
  Enter(part.shape, 0, ToBullet(pose), part.shape ? &part : nullptr);
}

bool MoverProxy::Aim(const Pose& target, bool jump, float seconds) {
  stepsSinceChange = std::min(stepsSinceChange + 1, kMostStepsPerMove);
  if (!target.IsNear(goal)) {
    Plan(target, jump, seconds);
  }
  const bool moves = stepsToGoal > 0;
  btVector3 velocity(0, 0, 0);
  btVector3 spin(0, 0, 0);
  travel = 0;
  if (moves) {
    from = to;
    to = Between(from, goal, 1 / static_cast<float>(stepsToGoal--));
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

void MoverProxy::Plan(const Pose& target, bool jump, float seconds) {
  // What is moved once a frame gets as many steps as a frame has. On a slow device it would otherwise go the
  // whole way in one, at several times its true speed.
  const int stepsPerFrame = RoundToInt(Clock::UnscaledDeltaTime() * Clock::TimeScale() / seconds);
  stepsToGoal = ClampInt(stepsPerFrame, 1, stepsSinceChange);
  stepsSinceChange = 0;
  if (jump || Distance(goal.position, target.position) > kLongestSweep * static_cast<float>(stepsToGoal)) {
    to = target;
    stepsToGoal = 1;
  }
  goal = target;
}

void MoverProxy::Advance(float share) {
  bullet->setWorldTransform(ToBullet(Between(from, to, share)));
  world.updateSingleAabb(&*bullet);
}
