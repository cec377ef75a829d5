/*
 * Tests the trigger and relay components with bodies that really fall, so the events come from the
 * physics and not from direct calls. Each test spawns its objects from JSON, subscribes to their
 * events and lets simulated time pass.
 */
#include "foundation/kit_test.h"
#include "foundation/triggers/proximity_trigger.h"
#include "foundation/triggers/relays.h"
#include "foundation/triggers/trigger_3d.h"

using testing::ElementsAre;

using TriggersTest = KitTest;

TEST_F(TriggersTest, AFallingBallIsReportedByATriggerAndByTheFloorsRelay) {
  const auto zone = Spawn(R"({"position": [0, 3, 0], "components": {"BoxCollider": {}, "Trigger3D": {}}})");
  const auto floor = Spawn(R"({"components": {"BoxCollider": {}, "CollisionRelay": {}}})");
  Spawn(R"({"position": [0, 5, 0], "components": {"RigidBody": {}, "SphereCollider": {}}})");
  std::vector<std::string> heard;
  const auto hear = [&](const std::string& what, ContactPhase phase) {
    // Stay is left out because it can repeat for as long as the contact lasts, which would make
    // the list depend on the number of steps.
    if (phase != ContactPhase::Stay) {
      heard.push_back(what + EnumName(phase));
    }
  };
  // The two events pass the phase at different positions: first for the trigger, second for the
  // relay.
  zone->Get<Trigger3D>()->onTriggerEvent.Add([&](ContactPhase phase, auto, auto) { hear("zone", phase); });
  floor->Get<CollisionRelay>()->onCollisionEvent.Add([&](auto, ContactPhase phase) { hear("floor", phase); });
  RunSeconds(1);
  // The zone's JSON does not mark its collider as a trigger, yet the ball passes through it and
  // reaches the floor.
  EXPECT_THAT(heard, ElementsAre("zoneEnter", "zoneExit", "floorEnter"));
}

TEST_F(TriggersTest, EnsureColliderLeavesOneTriggerOfTheWantedKind) {
  const auto object = Spawn(R"({"components": {"BoxCollider": {}, "SphereCollider": {}, "Trigger3D": {}}})");
  // Asking for a third kind replaces both colliders the object came with.
  const Ref<MeshCollider> collider = object->Get<Trigger3D>()->EnsureCollider<MeshCollider>();
  RunFrames();
  EXPECT_THAT(object->GetAll<Collider>(), ElementsAre(collider));
  EXPECT_TRUE(collider->convex && collider->isTrigger);
  EXPECT_EQ(Layers::NameOf(object->Layer()), "Trigger");
}

TEST_F(TriggersTest, AProximityTriggerFiresOnceForThePlayerIfAnybodyListens) {
  const auto zone =
      Spawn(R"({"components": {"BoxCollider2D": {"isTrigger": true}, "ProximityTrigger": {}}})");
  // Every call drops a new body of the given tag from above the zone and waits until it has
  // passed.
  const auto dropThrough = [&](const std::string& tag) {
    Spawn(R"({"position": [0, 2, 0], "tag": ")" + tag +
          R"(", "components": {"RigidBody2D": {}, "CircleCollider2D": {}}})");
    RunSeconds(1.5);
  };
  // Nobody listens yet, so this pass must not use up the one firing.
  dropThrough("Player");
  int fired = 0;
  zone->Get<ProximityTrigger>()->OnTrigger.Add([&] { ++fired; });
  // A body with another tag leaves the trigger armed; of the two player passes that follow, the
  // first one fires it.
  dropThrough("Pestle");
  EXPECT_TRUE(zone->IsActive());
  dropThrough("Player");
  dropThrough("Player");
  EXPECT_EQ(fired, 1);
}
