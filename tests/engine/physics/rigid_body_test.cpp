/*
 * Plays small scenes with rigid bodies and checks where they end up and how fast they move.
 * RunSteps advances one step of 0.02 seconds per frame, while RunFrames uses shorter or longer
 * frames where the relation of frames to steps matters. MoveTo and TurnTo only set a target for a
 * kinematic body, which the next step carries out, so loops that steer a body call them before
 * each step.
 */
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_fixture.h"
#include "engine/render/mesh.h"
#include "support/test_meshes.h"

namespace {

class RigidBodyTest : public PhysicsFixture {
 protected:
  /// A kinematic bowl with a wall of no thickness, 4 across and 1.8 deep.
  static Ref<RigidBody> Bowl(Vec3 position) {
    const Ref<RigidBody> bowl = Kinematic<MeshCollider>(position);
    bowl->Get<MeshCollider>()->mesh =
        std::make_shared<Mesh>(Lathe({{2, 1.8f}, {1.8f, 0.9f}, {1.2f, 0.25f}, {0, 0}}, 14));
    return bowl;
  }

  static std::vector<Ref<RigidBody>> Crumbs(Vec3 above, uint64_t seed) {
    RandomStream random(seed);
    const auto cube = std::make_shared<Mesh>(CubeMesh());
    std::vector<Ref<RigidBody>> crumbs;
    // Twenty cubes, each 2 * 0.16 = 0.32 wide, start 0.2 apart in height, from 1 to 4.8 above the
    // given point and within 1 of its axis. Places and turns come from the seed alone, so the same
    // seed gives the same crumbs.
    for (int i = 0; i < 20; ++i) {
      const Vec2 across = random.InsideUnitCircle();
      crumbs.push_back(
          Dynamic<MeshCollider>(above + Vec3(across.x, 1 + 0.2f * static_cast<float>(i), across.y)));
      crumbs.back()->Get<MeshCollider>()->mesh = cube;
      crumbs.back()->Owner()->SetLocalScale(Vec3(0.16f));
      crumbs.back()->Owner()->SetRotation(random.Rotation());
    }
    return crumbs;
  }
};

TEST_F(RigidBodyTest, ACarriedBowlHoldsItsPiecesUntilItIsTipped) {
  Floor();
  const Ref<RigidBody> bowl = Bowl({0, 1, 0});
  const std::vector<Ref<RigidBody>> crumbs = Crumbs({0, 1, 0}, 1);
  const auto inside = [&] {
    return std::ranges::count_if(crumbs, [&](Ref<RigidBody> crumb) {
      // Measured in the bowl's own space, so the same bounds hold while the bowl is carried and
      // tipped.
      const Vec3 local = bowl->Owner()->InverseTransformPoint(crumb->Position());
      return local.y > 0 && local.y < 1.8f && Length(Vec2(local.x, local.z)) < 2;
    });
  };
  RunSeconds(2);
  ASSERT_EQ(inside(), 20);

  for (int step = 1; step <= 100; ++step) {
    // SmoothStep starts and stops the bowl gently over 2 seconds, so a crumb that is lost went
    // through the wall or was not carried along, rather than being thrown out by a jolt.
    bowl->MoveTo(Lerp(Vec3(0, 1, 0), Vec3(6, 9, 4), SmoothStep(0, 1, static_cast<float>(step) / 100)));
    RunSteps();
  }
  RunSeconds(1);
  EXPECT_EQ(inside(), 20);

  for (int step = 1; step <= 50; ++step) {
    // At 135 degrees the opening faces downwards, so nothing can stay in the bowl by resting on
    // its side.
    bowl->TurnTo(Euler(0, 0, 135 * static_cast<float>(step) / 50));
    RunSteps();
  }
  RunSeconds(4);
  EXPECT_EQ(inside(), 0);
  for (const Ref<RigidBody>& crumb : crumbs) {
    // A crumb lying flat has its centre at 0.16. The range up to 0.55 also allows for one on its
    // corner or on top of another.
    EXPECT_NEAR(crumb->Position().y, 0.25f, 0.3f);
  }
}

TEST_F(RigidBodyTest, AHullThatLiesOffItsObjectsOriginRestsWhereItIsDrawn) {
  const Ref<BoxCollider> ledge = Solid<BoxCollider>({3, -0.5f, 0});
  ledge->size = {2, 1, 2};
  MeshData offToOneSide = CubeMesh();
  for (Vec3& vertex : offToOneSide.vertices) {
    // The cube now spans x from 2 to 4, right above the ledge, while the object's origin has
    // nothing below it. If the shape were centred on the origin, the block would fall past.
    vertex.x += 3;
  }
  const Ref<RigidBody> block = Dynamic<MeshCollider>({0, 2, 0});
  block->Get<MeshCollider>()->mesh = std::make_shared<Mesh>(offToOneSide);
  RunSeconds(2);
  EXPECT_THAT(block->Position(), IsAbout(Vec3(0, 1, 0), 0.05f));
}

// The pieces start well within the leaning wall's bounds but clear of it, and spin as they drift closer, so
// that for many steps they are near misses before they strike it. Rods, since which of their corners leads
// changes as they turn.
TEST_F(RigidBodyTest, SpinningPiecesThatDriftOntoALeaningWallNeverEnterIt) {
  const Quat lean = Euler(0, 0, 30);
  const Ref<BoxCollider> wall = Solid<BoxCollider>({0, 0, 0});
  wall->size = {0.2f, 3, 3};
  wall->Owner()->SetRotation(lean);
  // The outward normal of the wall's left face. Places and speeds below are given along it, so
  // they hold for any lean.
  const Vec3 facing = lean * Vec3(-1, 0, 0);

  RandomStream random(3);
  const auto cube = std::make_shared<Mesh>(CubeMesh());
  std::vector<Ref<RigidBody>> pieces;
  for (int i = 0; i < 6; ++i) {
    // Sets the six pieces out in a grid on the face: three rows 0.9 apart, in two columns at -0.7
    // and 0.7.
    const Vec3 along(0, 0.9f * static_cast<float>(i % 3 - 1), i < 3 ? -0.7f : 0.7f);
    pieces.push_back(Dynamic<MeshCollider>(facing * 0.6f + lean * along));
    pieces.back()->Get<MeshCollider>()->mesh = cube;
    pieces.back()->Owner()->SetLocalScale({0.3f, 0.06f, 0.06f});
    pieces.back()->Owner()->SetRotation(random.Rotation());
    pieces.back()->useGravity = false;
    // In 3 seconds a piece could drift 0.9, more than the 0.5 between its centre and the face, so
    // each one does arrive.
    pieces.back()->SetVelocity(-facing * 0.3f);
    pieces.back()->SetAngularVelocity(random.Rotation() * Vec3(0, 0, 3));
  }
  // How near each piece comes to the wall, whose face is 0.1 from its middle.
  const auto gap = [&](const Ref<RigidBody>& piece) {
    float reach = 0;
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 side(0);
      side[axis] = piece->Owner()->LocalScale()[axis];
      // The cube mesh reaches 1 from its middle, so the scale is the half size on each axis. The
      // sum of the three projections is how far the turned rod extends towards the wall.
      reach += std::abs(glm::dot(piece->Rotation() * side, facing));
    }
    return glm::dot(piece->Position(), facing) - reach - 0.1f;
  };
  std::vector<float> nearest(pieces.size(), 1);
  for (int step = 0; step < 150; ++step) {
    RunSteps();
    for (size_t i = 0; i < pieces.size(); ++i) {
      nearest[i] = std::min(nearest[i], gap(pieces[i]));
    }
  }
  // Their skins keep them 0.015 out.
  for (const float reached : nearest) {
    EXPECT_GT(reached, 0);
    // Without this bound a piece that never reached the wall would pass.
    EXPECT_LT(reached, 0.03f);
  }
}

TEST_F(RigidBodyTest, TheSameSeedGivesTheSamePoses) {
  const auto play = [] {
    const Ref<RigidBody> bowl = Bowl({});
    const std::vector<Ref<RigidBody>> crumbs = Crumbs({}, 7);
    for (int step = 0; step < 120; ++step) {
      bowl->MoveTo({0.3f * std::sin(static_cast<float>(step) / 8), 0, 0});
      RunSteps();
    }
    std::vector<Pose> poses;
    for (const Ref<RigidBody>& crumb : crumbs) {
      poses.push_back({crumb->Position(), crumb->Rotation()});
      Destroy(crumb->Owner());
    }
    Destroy(bowl->Owner());
    // Both runs share one scene, so the bodies of the first must be gone before the second begins.
    // The two steps let the world drop them.
    RunSteps(2);
    return poses;
  };
  // Compared exactly, with no tolerance, since the smallest difference would grow with each
  // collision.
  EXPECT_TRUE(play() == play());
}

TEST_F(RigidBodyTest, GravityDragForcesAndTheSpinLimitAreEachBodysOwn) {
  const Ref<RigidBody> falling = Dynamic<SphereCollider>({0, 0, 0});
  const Ref<RigidBody> dragged = Dynamic<SphereCollider>({0, 0, 10});
  dragged->useGravity = false;
  dragged->drag = 1;
  dragged->SetVelocity({10, 0, 0});
  dragged->SetAngularVelocity({-360, 0, -360});
  const Ref<RigidBody> pushed = SceneObject::Create("No collider")->Add<RigidBody>();
  pushed->useGravity = false;
  pushed->mass = 2;
  // A force acts for one step only: 100 / 2 * 0.02 = 1. If it stayed on, the speed after a second
  // would be 50.
  pushed->AddForce({100, 0, 0});

  RunSteps();
  // The spin asked for is about 509 long and is cut to the limit of 7 in the first step.
  EXPECT_NEAR(Length(dragged->AngularVelocity()), 7, 0.01f);
  RunSteps(49);
  EXPECT_THAT(falling->Velocity(), IsAbout(Physics::Gravity(), 0.01f));
  // A drag of 1 over one second leaves 10 / e = 3.68 of the speed.
  EXPECT_THAT(dragged->Velocity(), IsAbout(Vec3(10 * std::exp(-1.0f), 0, 0), 0.05f));
  EXPECT_THAT(pushed->Velocity(), IsAbout(Vec3(1, 0, 0), 0.001f));
}

TEST_F(RigidBodyTest, ABodySleepsAndWakesWhenItsSupportChanges) {
  Floor();
  const Ref<BoxCollider> stool = Solid<BoxCollider>({0, 0.5f, 0});
  const Ref<RigidBody> body = Dynamic<BoxCollider>({0, 2, 0});
  RunSeconds(2);
  EXPECT_TRUE(body->IsAsleep());
  EXPECT_NEAR(body->Position().y, 1.5f, 0.05f);

  // The sleeping body itself is not touched. Its support loses its shape, and it has to wake and
  // fall to the floor, where its centre rests at 0.5.
  stool->Owner()->SetLocalScale(Vec3(0));
  RunSeconds(2);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.05f);

  body->Owner()->SetLocalScale(Vec3(0.4f));
  RunSeconds(2);
  EXPECT_NEAR(body->Position().y, 0.2f, 0.05f);

  // Game code moves a body at rest into the air; it must wake and fall again, now with a half size
  // of 0.2.
  body->Owner()->SetPosition({5, 3, 0});
  RunSeconds(2);
  EXPECT_THAT(body->Position(), IsAbout(Vec3(5, 0.2f, 0), 0.1f));
}

TEST_F(RigidBodyTest, TheLastKinematicMoveAppliesAtTheNextStepAndPushes) {
  const Ref<RigidBody> pusher = Kinematic<BoxCollider>({0, 0, 0});
  const Ref<RigidBody> ball = Dynamic<SphereCollider>({1.5f, 0, 0});
  ball->useGravity = false;
  pusher->MoveTo({-5, 0, 0});
  // Replaces the target set just before. Neither moves the body until the step, as the next check
  // shows.
  pusher->MoveTo({0.1f, 0, 0});
  EXPECT_EQ(pusher->Position(), Vec3(0));
  RunSteps();
  EXPECT_EQ(pusher->Position(), Vec3(0.1f, 0, 0));

  for (int step = 0; step < 20; ++step) {
    pusher->MoveTo(pusher->Position() + Vec3(0.1f, 0, 0));
    RunSteps();
  }
  // The pusher moves 0.1 in each step of 0.02 seconds, a speed of 5, and the ball has to take up
  // that speed.
  EXPECT_NEAR(ball->Velocity().x, 5, 0.5f);
  EXPECT_GT(ball->Position().x, pusher->Position().x + 0.9f);
}

TEST_F(RigidBodyTest, WhatIsMovedOnceInASlowFramePushesAtItsTrueSpeed) {
  const Ref<SceneObject> pusher = Solid<BoxCollider>({0, 0, 0})->Owner();
  const Ref<RigidBody> ball = Dynamic<SphereCollider>({2.2f, 0, 0});
  ball->useGravity = false;
  for (int frame = 0; frame < 8; ++frame) {
    RunFrames(1, 0.1);
    // The box has no body and is simply placed 0.5 further in each frame of 0.1 seconds. That is a
    // speed of 5, but taken as the work of a single step it would be 25.
    pusher->SetPosition(pusher->Position() + Vec3(0.5f, 0, 0));
  }
  EXPECT_NEAR(ball->Velocity().x, 5, 0.5f);
}

TEST_F(RigidBodyTest, AMovingParentCarriesKinematicBodiesButNotFreeOnes) {
  const Ref<RigidBody> shelf = SceneObject::Create("Shelf")->Add<RigidBody>();
  shelf->SetKinematic(true);
  const Ref<RigidBody> riding = Kinematic<BoxCollider>({0, 1, 0});
  const Ref<RigidBody> steered = Kinematic<BoxCollider>({0, 3, 0});
  const Ref<RigidBody> loose = Dynamic<BoxCollider>({0, 5, 0});
  loose->useGravity = false;
  for (const Ref<RigidBody>& body : {shelf, riding, steered, loose}) {
    body->interpolate = true;
    body->Owner()->SetParent(body == shelf ? nullptr : shelf->Owner());
  }

  for (int frame = 0; frame < 90; ++frame) {
    // Half of the remaining way in each frame: a quick, uneven motion that would show any lag in
    // the body riding along.
    shelf->MoveTo(Lerp(shelf->Position(), Vec3(4, 0, 0), 0.5f));
    steered->MoveTo({0, 3, 2});
    RunFrames();
    // Checked in each frame, not just at the end, as the riding body must not trail its parent for
    // even one frame.
    ASSERT_THAT(riding->Owner()->LocalPosition(), IsAbout(Vec3(0, 1, 0), 1e-3f));
  }
  EXPECT_THAT(riding->Position(), IsAbout(Vec3(4, 1, 0), 1e-3f));
  EXPECT_THAT(steered->Position(), IsAbout(Vec3(0, 3, 2), 1e-3f));
  // A free body belongs to the simulation: its parent has moved by 4, but its place in the world
  // is unchanged.
  EXPECT_THAT(loose->Position(), IsAbout(Vec3(0, 5, 0), 1e-3f));
}

TEST_F(RigidBodyTest, AnInterpolatedBodyMovesEvenlyAndYieldsToGameCode) {
  const Ref<RigidBody> body = Dynamic<SphereCollider>({});
  body->useGravity = false;
  body->interpolate = true;
  body->SetVelocity({6, 0, 0});
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = body->Owner()->Position().x;
    RunFrames();
    // At 60 frames and 50 steps a second some frames have no step. Without interpolation this body
    // would move 0.12 in most frames and 0 in others, instead of an even 0.1.
    EXPECT_NEAR(body->Owner()->Position().x - before, 0.1f, 1e-3f);
  }

  body->SetKinematic(true);
  // A position set by game code must win: interpolation between older poses may not pull the
  // object back.
  body->Owner()->SetPosition({0, 9, 0});
  RunFrames(3);
  EXPECT_THAT(body->Owner()->Position(), IsAbout(Vec3(0, 9, 0), 1e-3f));
}

TEST_F(RigidBodyTest, ACollidersBodyIsItsNearestAncestors) {
  Floor();
  const Ref<RigidBody> table = SceneObject::Create("Table")->Add<RigidBody>();
  table->SetPosition({0, 5, 0});
  const Ref<RigidBody> leg = Dynamic<BoxCollider>({0, 3, 0});
  leg->Owner()->SetParent(table->Owner());
  // Removes the body but not its object, so the box collider now belongs to the table's body. It
  // hangs 2 below the table and rests with its centre at 0.5, which holds the table at 2.5.
  Destroy(leg);
  RunSeconds(2);
  EXPECT_NEAR(table->Position().y, 2.5f, 0.1f);
}

TEST_F(RigidBodyTest, MaterialsAndLayersDecideWhatHoldsABody) {
  const Ref<BoxCollider> slope = Floor();
  slope->Owner()->SetEulerAngles({0, 0, 15});
  const Ref<RigidBody> block = Dynamic<BoxCollider>({0, 0.6f, 0});
  block->SetRotation(Euler(0, 0, 15));
  RunSeconds(2);
  EXPECT_NEAR(block->Position().x, 0, 0.2f);

  // With Minimum the lower friction of the two counts, so the block's own friction cannot hold it.
  // The slope is lower towards negative x, and the block slides that way.
  slope->material = {.friction = 0, .frictionCombine = FrictionCombine::Minimum};
  RunSeconds(1);
  EXPECT_LT(block->Position().x, -1);
  // The block must still be on the slope and not have fallen through it.
  EXPECT_GT(block->Position().y, -1);

  slope->Owner()->SetLayer(Layers::IndexOf("NoCollision"));
  RunSeconds(1);
  EXPECT_LT(block->Position().y, -5);
}

TEST_F(RigidBodyTest, AJointFollowsWhicheverBodyItIsConnectedTo) {
  const Ref<RigidBody> first = Kinematic<BoxCollider>({0, 5, 0});
  const Ref<RigidBody> charm = Dynamic<SphereCollider>({0, 3, 0});
  charm->drag = 3;
  const Ref<Joint> joint = charm->Owner()->Add<Joint>();
  // The anchor is 1 above the charm, at height 4, and the holder is at 5. The charm therefore
  // hangs 2 below whatever carries it.
  joint->anchor = {0, 1, 0};
  joint->connectedBody = first;
  const auto carry = [&](Ref<RigidBody> holder) {
    for (int step = 0; step < 40; ++step) {
      holder->MoveTo(holder->Position() + Vec3(0.1f, 0, 0));
      RunSteps();
    }
    // Time for the swing to die down, which the drag of 3 helps along.
    RunSeconds(3);
  };
  RunSteps();
  carry(first);
  EXPECT_THAT(charm->Position(), IsAbout(Vec3(4, 3, 0), 0.15f));

  joint->connectedBody = Kinematic<BoxCollider>({4, 5, 0});
  // The old holder is destroyed after the joint has changed over. If the joint still depended on
  // it, the charm would fall.
  Destroy(first->Owner());
  RunSteps();
  carry(joint->connectedBody);
  EXPECT_THAT(charm->Position(), IsAbout(Vec3(8, 3, 0), 0.3f));
}

TEST_F(RigidBodyTest, TheWorldCanBeSteppedByHand) {
  const Ref<RigidBody> body = Dynamic<SphereCollider>({});
  Physics::SetStepsAutomatically(false);
  RunSeconds(1);
  EXPECT_EQ(body->Position().y, 0);
  Physics::Step(0.02f);
  // Read straight after Step with no frame between, so the step itself must write the new pose to
  // the object.
  EXPECT_LT(body->Owner()->Position().y, 0);
}

}  // namespace
