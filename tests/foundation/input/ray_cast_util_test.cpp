/*
 * Checks the helpers that cast a ray from the pointer into the scene and those that report presses
 * and drags. The camera looks straight down on a lid with a pestle beneath it, so one ray meets
 * both, and a bar of UI covers the bottom of the screen to block presses.
 */
#include "foundation/input/ray_cast_util.h"

#include "foundation/kit_test.h"

class RayCastUtilTest : public KitTest {
 protected:
  RayCastUtilTest() {
    Spawn(R"({"children": {
      "View": {"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {"isMain": true}}},
      "Lid": {"position": [0, 3, 0], "components": {"BoxCollider": {}}},
      "Pestle": {"tag": "Pestle", "layer": "Dynamic", "components": {"BoxCollider": {}}},
      "Canvas": {"components": {"Canvas": {}, "UiRect": {}}, "children": {
        "Bar": {"components": {"UiRect": {"anchor": [0, 0, 1, 0.1]}, "Image": {}}}}}}})");
    RunFrames();
  }

  const Vec2 middle{270, 480};
  const Vec2 onTheBar{270, 20};
};

TEST_F(RayCastUtilTest, FindsPlanesAndObjectsUnderThePointer) {
  Act(InputEvent::PointerDown(middle));
  Vec3 hit;
  EXPECT_TRUE(RayCastUtil::YPlaneRaycast(RayCastUtil::PointerRay(), 2, hit));
  EXPECT_THAT(hit, IsAt(0, 2, 0));
  // The camera is at height 10 and looks down, so the plane at 20 lies behind the ray; the earlier
  // hit is reset to zero.
  EXPECT_FALSE(RayCastUtil::YPlaneRaycast(RayCastUtil::PointerRay(), 20, hit));
  EXPECT_THAT(hit, IsAt(0, 0, 0));

  EXPECT_EQ(RayCastUtil::GetClickedOnObject()->Name(), "Lid");
  // The lid is hit first and has no such tag. The mask below leaves it out, while ClickedAnyTag
  // looks at the objects behind it too.
  EXPECT_FALSE(RayCastUtil::ClickedTag("Pestle"));
  EXPECT_TRUE(RayCastUtil::ClickedTag("Pestle", LayerMask::Of({"Dynamic"})));
  EXPECT_TRUE(RayCastUtil::ClickedAnyTag("Pestle"));
  EXPECT_FALSE(RayCastUtil::ClickedAnyTag("Pestle", LayerMask()));
}

TEST_F(RayCastUtilTest, APressOnTheUiIsNoDragEvenAfterAnEarlierOne) {
  // The instance is made before the press, so that it is there to follow the pointer from the
  // first event.
  RayCastUtil::Instance();
  Act(InputEvent::PointerDown(middle));
  EXPECT_TRUE(RayCastUtil::IsMouseDown());
  Act(InputEvent::PointerMove(middle + Vec2(54, -96)));
  // On a view of 540 by 960, 54 and 96 pixels are each a tenth.
  EXPECT_THAT(RayCastUtil::MouseDeltaViewport(), IsWithin(1e-4, Vec2(0.1, -0.1)));
  Act(InputEvent::PointerUp(middle));

  Act(InputEvent::PointerDown(onTheBar));
  EXPECT_FALSE(RayCastUtil::IsMouseDown());
  EXPECT_TRUE(RayCastUtil::IsMouseHold());
  // The pointer has jumped from (324, 384) to (270, 20); a position kept from the earlier drag
  // would show up here as a large delta.
  EXPECT_THAT(RayCastUtil::MouseDelta(), IsWithin(0, Vec2(0)));
}
