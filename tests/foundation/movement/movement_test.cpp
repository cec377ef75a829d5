/*
 * Runs walkers, movers, collectibles and obstacles in a simulated scene and checks where they are
 * after a set time. Objects come mostly from JSON, with the fixtures filling in the shared part;
 * input, a nearby player or a direct call sets many of them going, and then position, velocity or
 * state is compared. Waits add up within a test, so changing one shifts the expectations that
 * follow it.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rigid_body_2d.h"
#include "foundation/kit_test.h"
#include "foundation/movement/collectible_controller_base.h"
#include "foundation/movement/movement_push_controller.h"
#include "foundation/movement/object_movement_controller.h"
#include "foundation/movement/object_mover.h"

class WalkerTest : public KitTest {
 protected:
  WalkerTest() {
    // A height of 1 centred at y -0.5 puts the top of the floor at y 0.
    Spawn(R"({"position": [0, -0.5, 0], "scale": [200, 1, 200], "components": {"BoxCollider": {}}})");
  }

  // Contact friction and acceleration in the air are both zero, so sideways speed has to come from
  // the controller while it is grounded, or from a push.
  Ref<MovementPushController> Walker(const std::string& type, const std::string& position) {
    return Spawn(
               R"({"position": )" + position +
               R"(, "components": {"SphereCollider": {"material": {"friction": 0, "frictionCombine": "Minimum"}}, ")" +
               type + R"(": {"groundCheckLayerMask": ["Default"], "airSetting": {"moveAcceleration": 0}}}})")
        ->Get<MovementPushController>();
  }
};

TEST_F(WalkerTest, ThePlayerFollowsTheJoystickOnTheGroundAndBrakesOnRelease) {
  const auto player = Walker("PlayerControllerTopDownExample", "[0, 3, 0]");
  const Ref<RigidBody> body = player->Get<RigidBody>();
  Act(InputEvent::PointerDown({270, 300}));
  Act(InputEvent::PointerMove({270, 600}));
  RunSeconds(0.3);
  EXPECT_FALSE(player->IsGrounded());
  // The drag is already held, but with no acceleration in the air the forward speed stays exactly
  // 0 until landing.
  EXPECT_EQ(body->Velocity().z, 0);
  RunSeconds(2);
  EXPECT_TRUE(player->IsGrounded());
  EXPECT_THAT(ProjectOnPlane(body->Velocity(), kUp), IsAt(0, 0, 2));
  Act(InputEvent::PointerUp({270, 600}));
  RunSeconds(1);
  EXPECT_THAT(ProjectOnPlane(body->Velocity(), kUp), IsAt(0, 0, 0));
}

TEST_F(WalkerTest, WalkersThatMeetKnockEachOtherAwayForAWhile) {
  const auto player = Walker("PlayerControllerTopDownExample", "[0, 0.5, 0]");
  const auto other = Walker("MovementPushController", "[3, 0.5, 0]");
  Act(InputEvent::PointerDown({100, 300}));
  Act(InputEvent::PointerMove({400, 300}));
  // Leaving the loop at the first push reads the velocity fresh from the knock. The cap of 200
  // frames turns a meeting that never happens into a failure below instead of an endless loop.
  for (int frame = 0; frame < 200 && !other->IsPushed(); ++frame) {
    RunFrames();
  }
  EXPECT_TRUE(other->IsPushed() && player->IsPushed());
  EXPECT_THAT(other->Get<RigidBody>()->Velocity(), IsWithin(0.3, Vec3(10, 0, 0)));
  RunSeconds(2.1);
  EXPECT_FALSE(other->IsPushed());
}

TEST_F(WalkerTest, AnEnemyWandersAndTurns) {
  const auto body = Walker("EnemyControllerTopDownExample", "[0, 0.5, 0]")->Get<RigidBody>();
  RunSeconds(1);
  const Vec3 first = body->Velocity();
  float widestTurn = 0;
  for (int second = 0; second < 15; ++second) {
    RunSeconds(1);
    // The widest angle to the first heading is kept, because a single late sample could happen to
    // point the old way again.
    widestTurn = std::max(widestTurn, Angle(first, body->Velocity()));
    EXPECT_LE(Length(body->Velocity()), 2.01f);
  }
  EXPECT_GT(widestTurn, 60);
}

using MoverTest = KitTest;

TEST_F(MoverTest, AWayPointMoveWaitsTurnsFreelyAndCanBeCancelled) {
  const auto mover =
      Spawn(
          R"({"children": {"Home": {}, "Away": {"position": [4, 0, 0]}, "Mover": {"components": {"ObjectMover": {"moves": [
    {"t": "Home"}, {"t": "Away", "delay": 1, "duration": 1, "rotation": [0, 360, 0]}]}}}}})")
          ->GetInChildren<ObjectMover>();
  // The argument is an index into the moves, so 1 selects "Away" with its delay of 1 s and
  // duration of 1 s. At 0.9 s it still waits; at 1.5 s it is half way, at x = 2.
  mover->MoveObject(1);
  RunSeconds(0.9);
  EXPECT_THAT(mover->Owner()->Position(), IsAt(0, 0, 0));
  RunSeconds(0.6);
  EXPECT_THAT(mover->Owner()->Position(), IsWithin(0.2, Vec3(2, 0, 0)));
  // Half of the 360 degree turn faces backwards. Interpolating between the two end orientations,
  // which are equal, would show no turn at all.
  EXPECT_THAT(mover->Owner()->Forward(), IsWithin(0.3, -kForward));
  // Jumps to "Home" and ends the running move; left alone, that move would reach x = 4 within the
  // next second.
  mover->SetObject(0);
  RunSeconds(1);
  EXPECT_THAT(mover->Owner()->Position(), IsAt(0, 0, 0));
}

TEST_F(MoverTest, ACollectibleArrivesExactlyAndIsDestroyed) {
  struct Coin : CollectibleControllerBase {
    void OnValueChanged() override {}
    // The position goes into a vector owned by the test, since the coin itself is gone by the time
    // it is checked.
    void MovementComplete() override { arrivals->push_back(Owner()->Position()); }
    std::vector<Vec3>* arrivals = nullptr;
  };
  std::vector<Vec3> arrivals;
  const auto coin = Spawn(R"({"components": {"RigidBody2D": {}, "CircleCollider2D": {}}})")->Add<Coin>();
  coin->arrivals = &arrivals;
  RunSeconds(0.3);
  coin->MoveToTransform(
      Spawn(R"({"position": [3, 4, 5], "components": {"RigidBody2D": {"kinematic": true}}})")
          ->Get<RigidBody2D>());
  RunSeconds(0.25);
  // One arrival only, on the target's x and y; the target's z of 5 is not taken over.
  EXPECT_THAT(arrivals, testing::ElementsAre(IsAt(3, 4, 0)));
  EXPECT_FALSE(coin);
}

class ObstacleTest : public KitTest {
 protected:
  // The fields are pasted after a comma, so they must hold at least one JSON member.
  Ref<ObjectMovementController> Obstacle(const std::string& fields) {
    return Spawn(R"({"components": {"ObjectMovementController": {"moveToPosition": [4, 0, 0], )" + fields +
                 R"(}, "ObjectControllerBase": {"enableMovement": true}}})")
        ->Get<ObjectMovementController>();
  }

  /// Has the player touch the proximity trigger.
  void Approach() {
    const auto player = Spawn(
        R"({"position": [0, 2, 0], "tag": "Player", "components": {"RigidBody2D": {}, "CircleCollider2D": {}}})");
    RunSeconds(0.1);
    Destroy(player);
  }

  // Time passes before the position is read. With 0 seconds it serves to look at a second obstacle
  // at the same moment.
  static Vec3 After(double seconds, Ref<Component> obstacle) {
    RunSeconds(seconds);
    return obstacle->Owner()->Position();
  }
};

TEST_F(ObstacleTest, AMovingObstacleRunsItsCycleAgainAndAgain) {
  OpenScene("Shapes");
  const auto crusher = Scenes::FindObject("Crusher")->Get<ObjectMovementController>();
  // The waits of one pass sum to 0.5 + 0.75 + 0.6 + 0.8 + 0.1 = 2.75 s, which has to match the
  // obstacle's cycle for the second pass to find the same positions.
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_NEAR(After(0.5, crusher).y, -2, 0.4);
    EXPECT_THAT(After(0.75, crusher), IsAt(2.5, 0, 0));
    EXPECT_THAT(crusher->Owner()->Right(), IsAt(0, 1, 0));
    EXPECT_THAT(After(0.6, crusher), IsAt(2.5, -4, 0));
    EXPECT_THAT(After(0.8, crusher), IsAt(2.5, -4, 0));
    RunSeconds(0.1);
  }
}

TEST_F(ObstacleTest, ProximityStartsItOnceUntilItIsReset) {
  const auto once = Obstacle(R"("useMovement": true)");
  const auto thereAndBack =
      Obstacle(R"("useMovement": true, "movementPlayMode": "PlayLoopOnce", "moveUpWait": 1)");
  EXPECT_THAT(After(1, once), IsAt(0, 0, 0));
  Approach();
  EXPECT_THAT(After(1, thereAndBack), IsAt(4, 0, 0));
  EXPECT_THAT(After(2.3, thereAndBack), IsAt(0, 0, 0));
  EXPECT_THAT(After(0, once), IsAt(4, 0, 0));

  // Puts the obstacle back at its start and arms it again. The other one is not reset, so the
  // second approach leaves it at 0.
  once->ReviveReset();
  EXPECT_THAT(After(1, once), IsAt(0, 0, 0));
  Approach();
  EXPECT_THAT(After(1, once), IsAt(4, 0, 0));
  EXPECT_THAT(After(0, thereAndBack), IsAt(0, 0, 0));
}

TEST_F(ObstacleTest, OthersFollowAnInputSpinOrFall) {
  const auto held = Obstacle(
      R"("movmentTrigger": "CustomInput", "useMovement": true, "useGravity": true, "moveDownDuration": 2)");
  held->customInputPressed = true;
  EXPECT_THAT(After(1, held), IsAt(4, 0, 0));
  held->customInputPressed = false;
  // The way back takes 2 s, so one second after release it is half way from 4 to 0.
  EXPECT_NEAR(After(1, held).x, 2, 0.1);

  const auto spinner = Obstacle(R"("movmentTrigger": "Moving", "useRotation": true)");
  RunSeconds(0.5);
  EXPECT_NEAR(spinner->Owner()->EulerAngles().z, 90, 8);
  Destroy(spinner->Owner());
  RunFrames();

  const auto faller = Obstacle(R"("movmentTrigger": "Moving", "useGravity": true, "startVelocity": [-3, 0])");
  // One second of free flight gives x = -3 * 1 and y = g * 1 * 1 / 2.
  EXPECT_THAT(After(1, faller), IsWithin(0.3, Vec3(-3, Physics::Gravity().y / 2, 0)));
  EXPECT_EQ(Layers::NameOf(faller->Owner()->Layer()), "Dynamic");
}

TEST_F(ObstacleTest, ATriggerLosesItsBodyAndItsMovement) {
  const auto zone = Spawn(
      R"({"components": {"RigidBody2D": {}, "ObjectControllerBase": {"objectType": "Trigger", "enableMovement": true}}})");
  RunFrames();
  EXPECT_FALSE(zone->Get<RigidBody2D>() || zone->Get<ObjectMovementController>());
  // The JSON lists no collider, yet one is present here and already marked as a trigger.
  EXPECT_TRUE(zone->Get<Collider2D>()->isTrigger);
  EXPECT_EQ(Layers::NameOf(zone->Layer()), "Trigger");
}
