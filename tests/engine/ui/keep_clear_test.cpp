#include "engine/ui/keep_clear.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(nearSign->Position(), Vec3(0));
  EXPECT_NE(farSign->Position(), Vec3(0.5f, 0, 1));

  farSign->SetPosition({20, 0, 1});
  RunFrames(2);
  EXPECT_EQ(farSign->Position(), Vec3(20, 0, 1));
}

}  // namespace
