/*
 * Advances the 2D rigid bodies by one step through a Box2D world that is kept only while there is
 * a dynamic body. Each step mirrors bodies and solid colliders into proxies, reusing those that
 * still match, runs Box2D, copies the results back and then notes the touching pairs in the
 * ledger. Kinematic bodies follow the poses they are given, and their velocities are worked out
 * from the distance moved. Layer filtering, friction and bounce come from the engine's settings
 * and materials.
 */
#include "engine/physics/box2d/dynamics_2d.h"

#include "engine/physics/body_poses.h"
#include "engine/physics/box2d/flat_proxy.h"
#include "engine/physics/proxy_table.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Our layer rules and materials, in place of Box2D's own.
class Rules : public b2ContactFilter, public b2ContactListener {
  // Box2D asks this when it creates a contact, not at every step. A collider that changes layer is
  // still asked about anew, because its proxy no longer matches and is replaced.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return PhysicsSettings::Get().Touch(FlatProxy::PartOf(a).layer, FlatProxy::PartOf(b).layer);
  }

  void BeginContact(b2Contact* contact) override {
    const PhysicsMaterial& a = FlatProxy::PartOf(contact->GetFixtureA()).material;
    const PhysicsMaterial& b = FlatProxy::PartOf(contact->GetFixtureB()).material;
    contact->SetFriction(a.FrictionWith(b));
    contact->SetRestitution(a.BounceWith(b));
  }
};

FlatProxy::Part PartIn(const FlatPose& frame, const StepCollider2D& entry) {
  return {entry.collider, OutlineIn(frame, *entry.collider), entry.collider->material, entry.layer};
}

// Needs `seconds` above zero. Moving 0.1 units in a step of 0.02 seconds gives 5 units per second;
// the turn comes out in degrees per second.
void NoteKinematicVelocity(RigidBody2D& body, float seconds) {
  const FlatPose from = FlatPose::Of(BodyPoses::BeforeStep(body));
  const FlatPose to = FlatPose::Of(BodyPoses::Of(body));
  body.SetVelocity((to.position - from.position) / seconds);
  body.SetAngularVelocity(DeltaAngle(from.degrees, to.degrees) / seconds);
}

}  // namespace

class Dynamics2D::World {
 public:
  World() {
    box.SetContactFilter(&rules);
    box.SetContactListener(&rules);
  }

  void Step(const std::vector<RigidBody2D*>& bodies, const std::vector<StepCollider2D>& colliders,
            float seconds, ContactLedger2D& contacts) {
    Mirror(bodies, colliders, seconds);
    const Vec3 gravity = PhysicsSettings::Get().gravity;
    box.SetGravity({gravity.x, gravity.y});
    box.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& proxy : proxies.All()) {
      proxy->EndStep();
    }
    NoteCollisions(contacts);
  }

 private:
  void Mirror(const std::vector<RigidBody2D*>& bodies, const std::vector<StepCollider2D>& colliders,
              float seconds) {
    proxies.Reopen();
    std::unordered_map<RigidBody2D*, std::vector<FlatProxy::Part>> partsOf;
    for (const StepCollider2D& entry : colliders) {
      if (entry.collider->isTrigger) {
        continue;
      }
      if (entry.body) {
        partsOf[entry.body].push_back(PartIn(FlatPose::Of(BodyPoses::Of(*entry.body)), entry));
      } else {
        // Scenery is measured from its own object, so moving the object leaves the outline
        // unchanged and the same proxy can follow it.
        const FlatPose pose = FlatPose::Of(Pose::Of(*entry.collider->Owner()));
        Keep(*entry.collider, nullptr, {PartIn(pose, entry)}, pose).BeginStep(pose, seconds);
      }
    }
    for (RigidBody2D* body : bodies) {
      const FlatPose pose = FlatPose::Of(BodyPoses::Of(*body));
      // For a body without solid colliders the map makes an empty list here, so it still gets a
      // proxy and can fall.
      Keep(*body, body, std::move(partsOf[body]), pose).BeginStep(pose, seconds);
    }
    proxies.TakeLeftovers();
  }

  FlatProxy& Keep(const Component& key, RigidBody2D* body, std::vector<FlatProxy::Part> parts,
                  const FlatPose& pose) {
    // The second function moves `parts` away, so it must not run before the first has compared
    // them.
    return proxies.Keep(
        key, [&](const FlatProxy& old) { return old.Matches(parts); },
        [&] { return std::make_shared<FlatProxy>(box, body, std::move(parts), pose); });
  }

  void NoteCollisions(ContactLedger2D& contacts) {
    for (b2Contact* contact = box.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B, so B is passed first. Only the first
        // point of the manifold is used.
        contacts.NoteCollision(FlatProxy::PartOf(contact->GetFixtureB()).collider,
                               FlatProxy::PartOf(contact->GetFixtureA()).collider,
                               Vec2(manifold.points[0].x, manifold.points[0].y),
                               Vec2(manifold.normal.x, manifold.normal.y));
      }
    }
  }

  // The order of these three matters, as they are destroyed from last to first: a proxy's
  // destructor needs the Box2D world, and destroying a touching body calls the listener.
  Rules rules;
  b2World box{b2Vec2(0, 0)};
  ProxyTable<FlatProxy> proxies;
};

Dynamics2D::Dynamics2D() = default;

Dynamics2D::~Dynamics2D() = default;

void Dynamics2D::Step(const std::vector<RigidBody2D*>& bodies, const std::vector<StepCollider2D>& colliders,
                      float seconds, ContactLedger2D& contacts) {
  bool anyDynamic = false;
  for (RigidBody2D* body : bodies) {
    if (body->IsKinematic()) {
      NoteKinematicVelocity(*body, seconds);
    } else {
      anyDynamic = true;
    }
  }
  if (!anyDynamic) {
    // This drops every proxy as well, so the next dynamic body starts with a new world.
    world = nullptr;
    return;
  }
  if (!world) {
    world = std::make_unique<World>();
  }
  world->Step(bodies, colliders, seconds, contacts);
}
