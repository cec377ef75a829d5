/*
 * Runs a physics step by mirroring the engine's components into Bullet and then simulating. Three
 * proxy tables are compared with the components each time: what still matches is kept, and the
 * rest is built anew or taken out, with the bodies near it woken. Bodies come first, because
 * movers wake them and joints look them up. If a body is awake, Bullet runs in one to four parts
 * with the movers placed before each; otherwise only the contacts it already holds are noted. The
 * world exists only while there is a dynamic body.
 */
#include "engine/physics/bullet/dynamics.h"

#include <unordered_map>

#include "engine/physics/body_poses.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/bullet/joint_proxy.h"
#include "engine/physics/bullet/separated_pairs.h"
#include "engine/physics/bullet/side_by_side_dispatcher.h"
#include "engine/physics/proxy_table.h"

namespace {

/// A step is split until nothing goes farther than this in one part, so that small pieces cannot slip through
/// the thin wall of a bowl.
constexpr float kLongestTravel = 0.1f;
constexpr int kMostParts = 4;
/// Surfaces this close count as touching.
constexpr float kTouchingGap = 0.02f;

/// Leaves the speeds of kinematic bodies to MoverProxy.
class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 private:
  // Bullet would work out a speed from the last two poses here and overwrite what MoverProxy::Aim
  // has set.
  void saveKinematicState(btScalar) override {}
};

struct PairFilter : btOverlapFilterCallback {
  static bool IsMover(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isKinematicObject();
  }

  // Two movers cannot push each other, so such pairs are dropped early. A joint's holder has no
  // group and no mask and fails the first test against everything.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(IsMover(a) && IsMover(b));
  }
};

btDefaultCollisionConstructionInfo ModestPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  // The pool's elements have one fixed size, which must also fit the algorithm that SeparatedPairs
  // places in them.
  info.m_customCollisionAlgorithmMaxElementSize = SeparatedPairs::AlgorithmSize();
  return info;
}

void UseOurRules() {
  gDeactivationTime = 0.5f;
  // Both callbacks need a Proxy behind every object's user pointer, as Proxy::Enter sets it.
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return Proxy::Of(a).Material().FrictionWith(Proxy::Of(b).Material());
  };
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return Proxy::Of(a).Material().BounceWith(Proxy::Of(b).Material());
  };
}

}  // namespace

class Dynamics::World {
 public:
  World() {
    UseOurRules();
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the bounds of active objects only, so a mover has to update its own in
    // Advance.
    bullet.setForceUpdateAllAabbs(false);
  }

  void Step(const std::vector<RigidBody*>& rigidBodies, const std::vector<StepCollider3D>& colliders,
            float seconds, ContactLedger3D& contacts) {
    moving.clear();
    travel = 0;
    MirrorBodies(rigidBodies, colliders, seconds);
    MirrorMovers(colliders, seconds);
    MirrorJoints(seconds);
    if (std::ranges::any_of(bodies.All(), &BodyProxy::IsAwake)) {
      Simulate(seconds, contacts);
    } else {
      NoteCollisions(contacts);
    }
    // Simulate leaves the movers short of the end of their way: in a step of two parts it puts
    // them at 0 and at 0.5.
    for (MoverProxy* mover : moving) {
      mover->Advance(1);
    }
    for (const auto& body : bodies.All()) {
      body->EndStep();
    }
  }

 private:
  void MirrorBodies(const std::vector<RigidBody*>& rigidBodies, const std::vector<StepCollider3D>& colliders,
                    float seconds) {
    std::unordered_map<RigidBody*, std::vector<BodyProxy::PlacedPart>> partsOf;
    for (const StepCollider3D& entry : colliders) {
      if (entry.IsDynamic() && !entry.collider->isTrigger) {
        const ColliderShape& shape = entry.collider->Shape();
        partsOf[entry.body].push_back(
            {{entry.collider, shape.Convex(), entry.collider->material, entry.layer},
             shape.WorldPose().RelativeTo(Pose::Of(*entry.body->Owner()))});
      }
    }

    bodies.Reopen();
    for (RigidBody* body : rigidBodies) {
      if (!body->IsKinematic()) {
        auto& parts = partsOf[body];
        BodyProxy& proxy = bodies.Keep(
            *body, [&](const BodyProxy& old) { return old.Matches(parts); },
            [&] { return std::make_shared<BodyProxy>(bullet, *body, std::move(parts)); });
        proxy.BeginStep(seconds);
        travel = std::max(travel, proxy.Speed() * seconds);
      }
    }
    for (const auto& gone : bodies.TakeLeftovers()) {
      // What leaned on a lost body would otherwise stay asleep in mid-air.
      WakeAround(*gone, 0);
    }
  }

  void MirrorMovers(const std::vector<StepCollider3D>& colliders, float seconds) {
    movers.Reopen();
    for (const StepCollider3D& entry : colliders) {
      if (!entry.IsDynamic() && !entry.collider->isTrigger) {
        MirrorMover(entry, seconds);
      }
    }
    for (const auto& gone : movers.TakeLeftovers()) {
      WakeAround(*gone, 0);
    }
  }

  void MirrorMover(const StepCollider3D& entry, float seconds) {
    const ColliderShape& shape = entry.collider->Shape();
    const SolidPart part{entry.collider, shape.Solid(), entry.collider->material, entry.layer};
    MoverProxy& mover = movers.Keep(
        *entry.collider, [&](const MoverProxy& old) { return old.Part() == part; },
        [&] {
          auto made = std::make_shared<MoverProxy>(bullet, part, shape.WorldPose());
          WakeAround(*made, 0);
          return made;
        });
    // Taken before Aim, which after a jump has already put the mover at its new place. Bodies at
    // the old one may have lost their support.
    const Bounds before = mover.WorldBounds();
    if (mover.Aim(shape.WorldPose(), entry.body && BodyPoses::HasJumped(*entry.body), seconds)) {
      moving.push_back(&mover);
      WakeWithin(before, 0);
      // A mover far from every dynamic body does not add to the travel, so it cannot cause more
      // parts.
      if (WakeAround(mover, mover.Travel())) {
        travel = std::max(travel, mover.Travel());
      }
    }
  }

  void MirrorJoints(float seconds) {
    joints.Reopen();
    for (Joint* joint : Joint::Running().Members()) {
      const auto own = bodies.Find(joint->Get<RigidBody>().Pointer());
      const auto other = bodies.Find(joint->connectedBody.Pointer());
      // The joint's own body must be dynamic. `other` is null for a kinematic body or none, and
      // JointProxy then uses a holder.
      if (!own || own == other) {
        continue;
      }
      JointProxy& proxy = joints.Keep(
          *joint, [&](const JointProxy& old) { return old.Connects(own, other); },
          [&] { return std::make_shared<JointProxy>(bullet, *joint, own, other); });
      if (MoverProxy* holder = proxy.Aim(seconds)) {
        moving.push_back(holder);
      }
    }
    joints.TakeLeftovers();
  }

  bool WakeAround(const Proxy& proxy, float reach) { return WakeWithin(proxy.WorldBounds(), reach); }

  /// Gives whether any dynamic body is there.
  bool WakeWithin(const Bounds& bounds, float reach) {
    bool found = false;
    for (const auto& body : bodies.All()) {
      if (AreWithin(bounds, body->WorldBounds(), reach + kTouchingGap)) {
        body->WakeUp();
        found = true;
      }
    }
    return found;
  }

  void Simulate(float seconds, ContactLedger3D& contacts) {
    // A travel of 0.25 makes three parts. None still makes one, and a travel of 1 would need ten
    // but is held to four.
    const int parts = ClampInt(CeilToInt(travel / kLongestTravel), 1, kMostParts);
    for (int part = 0; part < parts; ++part) {
      for (MoverProxy* mover : moving) {
        mover->Advance(static_cast<float>(part) / static_cast<float>(parts));
      }
      // With 0 substeps Bullet takes the given time as one step, instead of cutting it into its
      // own fixed ones.
      bullet.stepSimulation(seconds / static_cast<float>(parts), 0);
      for (const auto& body : bodies.All()) {
        body->LimitSpeeds();
      }
      NoteCollisions(contacts);
    }
  }

  void NoteCollisions(ContactLedger3D& contacts) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      for (int k = 0; k < manifold.getNumContacts(); ++k) {
        const btManifoldPoint& point = manifold.getContactPoint(k);
        // Manifolds also keep points that are still apart. The first close one is enough, so a
        // manifold is noted at most once per call.
        if (point.getDistance() < kTouchingGap) {
          contacts.NoteCollision(Proxy::Of(manifold.getBody0()).ColliderAt(point.m_index0),
                                 Proxy::Of(manifold.getBody1()).ColliderAt(point.m_index1),
                                 FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
          break;
        }
      }
    }
  }

  // The order matters: members are destroyed from the last to the first, so the proxies leave
  // `bullet` while it and all it points to still exist.
  btDefaultCollisionConfiguration configuration{ModestPools()};
  SideBySideDispatcher dispatcher{&configuration};
  SeparatedPairs separatedPairs{dispatcher, configuration};
  PairFilter filter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  BulletWorld bullet{&dispatcher, &broadphase, &solver, &configuration};

  ProxyTable<BodyProxy> bodies;
  ProxyTable<MoverProxy> movers;
  ProxyTable<JointProxy> joints;

  /// The movers that move in this step, and the farthest that anything goes which may hit a dynamic body.
  std::vector<MoverProxy*> moving;
  float travel = 0;
};

Dynamics::Dynamics() = default;

Dynamics::~Dynamics() = default;

void Dynamics::Step(const std::vector<RigidBody*>& bodies, const std::vector<StepCollider3D>& colliders,
                    float seconds, ContactLedger3D& contacts) {
  // Also true for an empty list. Contacts and sleep states go with the world, and the next dynamic
  // body starts a new one.
  if (std::ranges::all_of(bodies, &RigidBody::IsKinematic)) {
    world = nullptr;
    return;
  }
  if (!world) {
    world = std::make_unique<World>();
  }
  world->Step(bodies, colliders, seconds, contacts);
}
