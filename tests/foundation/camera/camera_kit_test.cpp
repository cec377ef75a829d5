/*
 * Checks two ways of moving a camera: one that follows a target inside set limits and can be
 * locked onto a place for a while, and one that glides between the poses of anchor cameras. The
 * tests move the target or ask for a pose, run the game for a set time and compare the camera's
 * position and zoom with worked values.
 */
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "foundation/camera/camera_follow.h"
#include "foundation/camera/camera_panner.h"
#include "foundation/kit_test.h"

class CameraFollowTest : public KitTest {
 protected:
  CameraFollowTest() {
    const Ref<SceneObject> scene = Spawn(R"({"children": {
      "Hero": {"position": [50, 20, 0], "components": {"RigidBody2D": {"kinematic": true}}},
      "View": {"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}, "RigidBody2D": {"kinematic": true},
        "CameraFollow": {"target": "Hero", "targetArea": [0.5, 0.25], "center": [-0.2, 0.1], "ceilingHeight": 60}}}}})");
    hero = scene->Child(0);
    follow = scene->Child(1)->Get<CameraFollow>();
    camera = follow->Get<Camera>();
    // One second lets the camera settle on the hero, so each test starts from a steady view.
    RunSeconds(1);
  }

  Vec2 OnScreen(Vec3 point) const { return Vec2(camera->WorldToViewportPoint(point)); }

  Ref<SceneObject> hero;
  Ref<CameraFollow> follow;
  Ref<Camera> camera;
};

TEST_F(CameraFollowTest, TheTargetKeepsItsPlaceOnScreenUntilTheViewMeetsAnEdge) {
  follow->targetRadius = 5;
  hero->SetPosition({70, 10, 0});
  RunSeconds(1);
  // The target's radius of 5 has to fill 0.25 of the view in height: 5 / 0.25 = 20.
  EXPECT_NEAR(camera->orthographicSize, 20, 0.01);
  // The hero sits 0.2 left of and 0.1 below the middle of the screen, the amounts given in center.
  EXPECT_THAT(OnScreen(hero->Position()), IsWithin(0.01, Vec2(0.3, 0.4)));

  hero->SetPosition({1, 59, 0});
  RunSeconds(1);
  // Keeping the hero at 0.4 would put the top of the view at 59 + 0.6 * 40 = 83, above the ceiling
  // of 60. The view stops instead with its top left corner at (0, 60).
  EXPECT_THAT(OnScreen({0, 60, 0}), IsWithin(0.01, Vec2(0, 1)));
}

TEST_F(CameraFollowTest, ALockFadesInHoldsAndLetsGo) {
  const Vec3 following = camera->Owner()->Position();
  follow->LockViewAtPosition({100, 0}, 4, 2, 1, 0.5f);
  // The samples fall at 0.1 s, when the fade has barely begun, at 2.8 s, when the lock holds, and
  // at 4.8 s, when the camera is back where it was.
  RunSeconds(0.1);
  EXPECT_LT(camera->Owner()->Position().x, 60);
  RunSeconds(2.7);
  EXPECT_THAT(camera->Owner()->Position(), IsAt(100, 0, -10));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
  RunSeconds(2);
  EXPECT_THAT(camera->Owner()->Position(), IsWithin(0.01, following));
}

TEST_F(CameraFollowTest, ALockOnTheTargetSnapsAndBearsItsLoss) {
  follow->LockViewOnTarget(8);
  // No frame runs between the lock and this check, so the move happens within the call.
  EXPECT_THAT(camera->Owner()->Position(), IsAt(50, 20, -10));
  Destroy(hero);
  RunSeconds(0.5);
  follow->LockViewOnTarget(3);
  RunSeconds(0.5);
  // Without a target the second lock is ignored, and the size stays at 8 instead of 3.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

using CameraPannerTest = KitTest;

TEST_F(CameraPannerTest, GlidesToAnAnchorsPoseAndZoom) {
  using Position = CameraPanner::CameraPosition;
  const auto panner = Spawn(R"({"children": {
    "View": {"components": {"Camera": {}, "CameraPanner": {"cameraPositions": [
      {"cameraPosition": "A", "cam": "A"}, {"cameraPosition": "B", "cam": "B", "transitionDuration": 1}]}}},
    "A": {"position": [0, 2, 0], "components": {"Camera": {"fieldOfView": 20}}},
    "B": {"position": [8, 2, 0], "components": {"Camera": {"fieldOfView": 60}}}}})")
                          ->GetInChildren<CameraPanner>();
  RunFrames();
  int arrivals = 0;
  panner->LerpToCameraPosition(Position::B, [&] { ++arrivals; });
  // C has no anchor: the request is logged, its callback is not called and the glide to B goes on.
  panner->LerpToCameraPosition(Position::C, [&] { ++arrivals; });
  RunSeconds(0.5);
  // Halfway between 20 and 60 is 40, which also shows that the view had taken on A's zoom before
  // the glide.
  EXPECT_NEAR(panner->Get<Camera>()->fieldOfView, 40, 2);
  RunSeconds(0.6);
  EXPECT_THAT(panner->Owner()->Position(), IsAt(8, 2, 0));
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(WasLogged("CameraPosition missing camera! C"));
}
