/*
 * Checks how signs with KeepClear move so that they neither overlap on the screen nor get cut off
 * at its edge. World canvases are placed before a camera, a frame lets the component act, and the
 * resulting screen rectangles are compared. Positions are compared exactly where a sign has to be
 * left alone.
 */
#include "engine/ui/keep_clear.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "support/scene_test.h"

namespace {

using KeepClearTest = SceneTest;

TEST_F(KeepClearTest, TheFartherOfTwoSignsRisesAboveTheNearerUntilCodeMovesItClear) {
  const Ref<SceneObject> world = Spawn(R"({"children": {
      "Eye": {"position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {"isMain": true}}},
      "Near": {"base": "UI/Kit/WorldCanvas", "components": {"Image": {}, "KeepClear": {}}},
      "Far": {"base": "UI/Kit/WorldCanvas", "position": [0.5, 0, 1], "components": {"Image": {}, "KeepClear": {}}}}})");
  const Ref<SceneObject> nearSign = world->FindChild("Near");
  const Ref<SceneObject> farSign = world->FindChild("Far");
  RunFrames();
  const Rect nearRect = nearSign->Get<UiRect>()->ScreenRect();
  const Rect farRect = farSign->Get<UiRect>()->ScreenRect();
  EXPECT_FALSE(nearRect.Overlaps(farRect));
  EXPECT_GT(farRect.y, nearRect.y);
  // The nearer sign keeps its exact place; only the farther one gives way.
  EXPECT_EQ(nearSign->Position(), Vec3(0));
  EXPECT_NE(farSign->Position(), Vec3(0.5f, 0, 1));

  farSign->SetPosition({20, 0, 1});
  RunFrames(2);
  // A position set by code becomes the sign's new place. The second frame would show a pull back
  // towards the old one.
  EXPECT_EQ(farSign->Position(), Vec3(20, 0, 1));
}

TEST_F(KeepClearTest, OneCutByAnEdgeComesWholeOntoTheScreenAndOneWhollyOffItStaysOff) {
  const Ref<Camera> viewer = Spawn(R"({"components": {"Camera": {"isMain": true}}})")->Get<Camera>();
  constexpr float kDepth = 30;
  const auto place = [&](Vec2 pixel, float depth) {
    const Ref<SceneObject> sign =
        Spawn(R"({"base": "UI/Kit/WorldCanvas", "components": {"Image": {}, "KeepClear": {}}})");
    // The pixel marks where the sign's origin appears. The conversion depends on the screen's
    // size, so signs are placed only after the size is set.
    sign->SetPosition(viewer->ScreenToWorldPoint({pixel, depth}));
    return sign;
  };
  for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(720, 960), Vec2Int(540, 1260)}) {
    Screen::SetDrawableSize(size.x, size.y);
    const Vec2 screen = Screen::Size();
    // At each edge's middle and beyond two corners, where half a sign or more would be cut off; the last
    // stands behind the one at the top, and has no room to rise above it.
    std::vector<Ref<SceneObject>> signs;
    // Index 3 is the top edge, as y counts upwards; the checks below rely on this order.
    for (const Vec2& pixel : {Vec2(0, screen.y / 2), Vec2(screen.x, screen.y / 2), Vec2(screen.x / 2, 0),
                              Vec2(screen.x / 2, screen.y), Vec2(-20), screen + 20.0f}) {
      signs.push_back(place(pixel, kDepth));
    }
    signs.push_back(place({screen.x / 2, screen.y}, 1.2f * kDepth));
    // A whole screen width to the left no part of the sign shows, so it must not be pulled in. Its
    // position is noted before the first frame can change it.
    const Ref<SceneObject> away = place({-screen.x, screen.y / 2}, kDepth);
    const Vec3 awayAt = away->Position();
    RunFrames();

    for (size_t i = 0; i < signs.size(); ++i) {
      // To within rounding: a pixel is far more than that.
      const Rect rect = signs[i]->Get<UiRect>()->ScreenRect();
      const bool isWhole = glm::all(glm::greaterThan(rect.Min(), Vec2(-0.01f))) &&
                           glm::all(glm::lessThan(rect.Max(), screen + 0.01f));
      EXPECT_TRUE(isWhole) << size.x << "x" << size.y << " sign " << i;
    }
    // With no room above, it went below.
    const Rect top = signs[3]->Get<UiRect>()->ScreenRect();
    const Rect behind = signs.back()->Get<UiRect>()->ScreenRect();
    EXPECT_LT(behind.y, top.y);
    EXPECT_FALSE(behind.Overlaps(top));
    EXPECT_EQ(away->Position(), awayAt);
    // It joins the list only now, because the loop above expects each of its signs to be whole on
    // the screen.
    signs.push_back(away);
    for (const Ref<SceneObject>& sign : signs) {
      Destroy(sign);
    }
    // Lets the destroyed signs go before the next size, where they could still push the new ones
    // aside.
    RunFrames();
  }
}

}  // namespace
