/*
 * Lays out a list of 100 levels from one button template and checks the geometry, then scrolls to
 * level index 100 by switching the canvas off and on, and taps the button there. The start index
 * and the click handler are set before Initialize.
 */
#include "shell/screens/continuous_scroll.h"

#include "app/game_types.h"
#include "engine/ui/scroll_view.h"
#include "support/pointer.h"
#include "support/scene_test.h"

namespace {

using ContinuousScrolling = SceneTest;

TEST_F(ContinuousScrolling, AFewButtonsServeALongList) {
  RegisterGameTypes();
  const Ref<SceneObject> canvas = Spawn(R"({"base": "UI/Kit/ScreenCanvas", "children": {"List": {
    "base": "UI/Kit/ScrollList",
    "components": {"UiRect": {"size": [300, 308]}, "ContinuousScroll":
      {"levelElementTemplate": "Level", "scrollRect": ".", "content": "Content", "elementsTotalCount": 100}},
    "children": {
      "Viewport/Content": {"components": {"StackLayout": null, "SizeFitter": null}},
      "Viewport/Content/Level": {"components": {"UiRect": {"size": [100, 50]}, "Label": {"hittable": true},
        "Button": {}, "UI_LevelElement": {"btnText": ".", "btn": "."}}}}}}})");
  const Ref<ContinuousScroll> list = canvas->GetInChildren<ContinuousScroll>();
  const Ref<UiRect> content = list->Get<ScrollView>()->GetContent();
  int clicked = -1;
  list->clickedLevel.Add([&](int levelIdx) { clicked = levelIdx; });
  list->getStartElementIdx = [] { return 100; };
  list->Initialize();
  EXPECT_EQ(canvas->FindDescendant("LevelButton_4")->Get<UiRect>()->Offset(), Vec2(60, -115));
  // 51 rows of 50, 50 gaps of 20 and a margin of 20 at either end make 3590. By the same figures
  // the second row's middle is at 20 + 50 + 20 + 25 = 115.
  EXPECT_EQ(content->Height(), 20 + 51 * 50 + 50 * 20 + 20);

  canvas->SetActive(false);
  canvas->SetActive(true);
  RunSeconds(1);
  TapOn(canvas->FindDescendant("LevelButton_101"));
  // The name counts from one and the index from zero.
  EXPECT_EQ(clicked, 100);
  EXPECT_FALSE(canvas->FindDescendant("LevelButton_102"));
  EXPECT_EQ(content->Owner()->ChildCount(), 1 + 16);
}

}  // namespace
