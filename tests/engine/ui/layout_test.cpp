/*
 * Checks where anchors, stacks, grids and size fitters put their rectangles, with numbers that can
 * be worked out by hand. Show spawns a canvas on a screen of 1080 by 1920 and runs the frames that
 * lay it out; Where then gives a named object's rectangle in screen pixels, from the bottom left.
 * Tests go on to change the screen, an object or a setting and compare again.
 */
#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/ui.h"
#include "support/scene_test.h"

namespace {

MATCHER_P(IsAbout, wanted, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
  // Compares opposite corners, so a wrong size fails as well as a wrong place.
  return Distance(arg.Min(), wanted.Min()) < 0.1f && Distance(arg.Max(), wanted.Max()) < 0.1f;
}

/// The screen starts with one pixel to the unit.
class UiLayout : public SceneTest {
 protected:
  void Show(const std::string& children) {
    Screen::SetDrawableSize(1080, 1920);
    canvas = Spawn(R"({"base": "UI/Kit/ScreenCanvas", "children": {)" + children + "}}");
    RunFrames();
  }
  Ref<UiRect> RectOf(const char* name) const { return canvas->FindDescendant(name)->Get<UiRect>(); }
  Rect Where(const char* name) const { return RectOf(name)->ScreenRect(); }

  Ref<SceneObject> canvas;
};

TEST_F(UiLayout, AnchorsFollowTheShapeOfTheScreen) {
  Show(
      R"("Corner": {"components": {"UiRect": {"anchor": "top-right", "offset": [-100, -50], "size": [100, 40]}}},
          "Bar": {"components": {"UiRect": {"anchor": "stretch-bottom", "margins": [20, 0, 60, 0],
                                            "pivot": [0.5, 0], "size": [0, 200]}}})");
  // The corner's centre is at 1080 - 100 = 980 and 1920 - 50 = 1870, and half its size comes off
  // each. The bar loses 20 on the left and 60 on the right.
  EXPECT_THAT(Where("Corner"), IsAbout(Rect{930, 1850, 100, 40}));
  EXPECT_THAT(Where("Bar"), IsAbout(Rect{20, 0, 1000, 200}));

  Screen::SetDrawableSize(720, 960);
  RunFrames();
  // The canvas keeps its height of 1920 and widens to 1440, at half a pixel to the unit. The
  // corner's left edge is thus (1440 - 150) / 2 = 645.
  EXPECT_EQ(canvas->Get<UiRect>()->Size(), Vec2(1440, 1920));
  EXPECT_THAT(Where("Corner"), IsAbout(Rect{645, 925, 50, 20}));
  EXPECT_THAT(Where("Bar"), IsAbout(Rect{10, 0, 680, 100}));

  // The offset counts from inside the margins: 0 leaves the right edge where it was, and 148 units
  // make 74 pixels of height.
  RectOf("Bar")->SetUpperRightOffset({0, 148});
  EXPECT_THAT(Where("Bar"), IsAbout(Rect{10, 0, 680, 74}));
}

TEST_F(UiLayout, AnObjectThatCodeMovesStaysThereAndItsCopiesKeepItsOffset) {
  Show(R"("Mark": {"components": {"UiRect": {"anchor": "top-left", "offset": [10, -10], "size": [20, 20]}}},
          "Box": {"components": {"UiRect": {"size": [400, 400]}}})");
  const Ref<UiRect> mark = RectOf("Mark");
  mark->Owner()->SetPosition({100, 1820, 0});
  RunFrames(2);
  EXPECT_THAT(Where("Mark"), IsAbout(Rect{90, 1810, 20, 20}));
  // The offset is worked back from the new position: 1820 is 100 below the top edge at 1920.
  EXPECT_EQ(mark->Offset(), Vec2(100, -100));

  const Ref<UiRect> copy = Instantiate(mark, RectOf("Box")->Owner());
  // The copy keeps the offset but takes the box's top left corner, -200, 200 from its centre. That
  // puts its own centre at -100, 100.
  EXPECT_THAT(copy->BoundsIn(*RectOf("Box")), IsAbout(Rect{-110, 90, 20, 20}));
}

TEST_F(UiLayout, ARowClosesUpAtOnceAroundHiddenAndShrunkItems) {
  Show(R"("Row": {"components": {"UiRect": {"anchor": "bottom-left", "pivot": [0, 0], "size": [0, 100]},
                                 "StackLayout": {"spacing": 10, "padding": 5, "useScale": true},
                                 "SizeFitter": {"fitWidth": true}},
                  "children": {"A": {"components": {"UiRect": {"size": [100, 50]}}},
                               "B": {"components": {"UiRect": {"size": [100, 50]}}},
                               "C": {"components": {"UiRect": {"size": [60, 80], "pivot": [0, 1]}}}}})");
  // The width is 100 + 100 + 60, two gaps of 10 and two paddings of 5. C starts at 5 + 110 + 110 =
  // 225 whatever its pivot, and its 80 are centred in 100.
  EXPECT_THAT(Where("Row"), IsAbout(Rect{0, 0, 290, 100}));
  EXPECT_THAT(Where("C"), IsAbout(Rect{225, 10, 60, 80}));

  RectOf("A")->Owner()->SetActive(false);
  RectOf("B")->Owner()->SetLocalScale(Vec3(0.5f));
  // Lays the row out without waiting for a frame. A no longer counts and B counts as 50 wide, so C
  // starts at 5 + 50 + 10 = 65.
  Ui::LayOutNow(RectOf("Row")->Owner());
  EXPECT_THAT(Where("C"), IsAbout(Rect{65, 10, 60, 80}));
}

TEST_F(UiLayout, AGridFillsRowsFromTheTop) {
  Show(R"("Grid": {"components": {"UiRect": {"anchor": "bottom-left", "pivot": [0, 0]},
                                  "GridLayout": {"columns": 2, "cellSize": [100, 50], "spacing": [10, 20]},
                                  "SizeFitter": {"fitWidth": true, "fitHeight": true}},
                   "children": {"A": {"components": {"UiRect": {}}}, "B": {"components": {"UiRect": {}}},
                                "C": {"components": {"UiRect": {}}}}})");
  // The fitted height is 50 + 20 + 50 = 120, so the first row starts at 70 and C begins the second
  // row at 0.
  EXPECT_THAT(Where("B"), IsAbout(Rect{110, 70, 100, 50}));
  EXPECT_THAT(Where("C"), IsAbout(Rect{0, 0, 100, 50}));
}

TEST_F(UiLayout, ABoxFitsItsTextOrWrapsItInsideAGivenWidth) {
  Show(R"("Box": {"components": {"UiRect": {}, "SizeFitter": {"fitWidth": true, "fitHeight": true},
                                 "StackLayout": {"direction": "Column", "padding": 10, "stretchAcross": true}},
                  "children": {"Text": {"components": {"UiRect": {}, "SizeFitter": {"fitWidth": true, "fitHeight": true},
                                                       "Label": {"text": "一二三四五六", "fontSize": 40}}}}})");
  // Six characters of 40 and two paddings of 10 make 260; one line is 50 high.
  EXPECT_EQ(RectOf("Box")->Size(), Vec2(260, 70));

  RectOf("Box")->Get<SizeFitter>()->fitWidth = false;
  // The text must stop fitting its width too, or it would keep its single line of 240. Stretched
  // to 180 - 20 = 160 it holds four characters to a line, so two lines.
  RectOf("Text")->Get<SizeFitter>()->fitWidth = false;
  RectOf("Box")->SetWidth(180);
  RunFrames();
  EXPECT_EQ(RectOf("Box")->Size(), Vec2(180, 120));
  EXPECT_EQ(RectOf("Text")->Get<Label>()->ShownSize(), Vec2(160, 100));
}

}  // namespace
