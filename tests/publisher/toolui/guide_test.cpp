/*
 * Tests the guide's mask, which covers the screen except for holes over chosen boxes, or lifts
 * content above itself. The fixture spawns four named cards; a test hands some to the manager,
 * runs a frame and then looks at the painted area and at which object the pointer hits. The
 * manager is a singleton, while the cards belong to the fixture's canvas.
 */
#include "engine/ui/brush.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "publisher/sdk_test.h"
#include "publisher/toolui/guide/guide_manager.h"
#include "publisher/toolui/guide/guide_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

using Guider::GuideManager;
using Guider::GuideMask;

namespace {

/// Adds up the area that is painted.
struct AreaBrush : Brush {
  void AddTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices, const Sprite*,
                    float) override {
    // Three indexes make a triangle, and half the cross product of two edges is its area. The
    // absolute value makes the winding irrelevant. Triangles that overlap would be counted twice.
    for (size_t first = 0; first < indices.size(); first += 3) {
      const Vec2 a = vertices[indices[first + 1]].position - vertices[indices[first]].position;
      const Vec2 b = vertices[indices[first + 2]].position - vertices[indices[first]].position;
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
  }
  void AddGlyph(const Glyph&, Vec2, float, float, Color) override {}

  float area = 0;
};

class GuideTest : public SdkTest {
 protected:
  GuideTest() { RunFrames(); }

  Ref<UiRect> Box(const char* name) const { return canvas->FindDescendant(name)->Get<UiRect>(); }
  std::string HitAt(const char* name) const { return Ui::ObjectAt(Box(name)->ScreenRect().Center())->Name(); }

  // The hole is what the mask leaves unpainted of a 1080 by 1920 screen, which holds only while
  // the mask paints no spot twice.
  static float HoleArea() {
    AreaBrush brush;
    Scenes::Find<GuideMask>()->Paint(brush);
    return 1080 * 1920 - brush.area;
  }

  Ref<SceneObject> canvas = Spawn(R"({"base": "UI/Kit/ScreenCanvas", "children": {
    "A": {"base": "UI/Kit/Card", "components": {"UiRect": {"size": [100, 100]}}},
    "B": {"base": "UI/Kit/Card", "components": {"UiRect": {"anchor": "left", "offset": [100, 400], "size": [200, 100]}}},
    "C": {"base": "UI/Kit/Card", "components": {"UiRect": {"offset": [0, -400]}}},
    "D": {"base": "UI/Kit/Card", "components": {"UiRect": {"offset": [300, 0]}}}}})");
  GuideManager& guide = GuideManager::inst();
};

TEST_F(GuideTest, OnlyTargetsLetThePointerThroughAndHolesFollowThem) {
  guide.SetGuide({Box("A")}).AppendGuide({Box("B")}).ShowGuide(true);
  RunFrames();
  EXPECT_NEAR(HoleArea(), 100 * 100 + 200 * 100, 1);
  EXPECT_EQ(HitAt("A"), "A");
  // The appended box gets a hole, but the pointer is still stopped there; only the box given to
  // SetGuide lets it through.
  EXPECT_EQ(HitAt("B"), "GuideMask");
  EXPECT_EQ(HitAt("D"), "GuideMask");

  // The hole must follow the new size, 200 by 100, and the destroyed box must lose its own without
  // leaving a dangling target.
  Box("A")->SetWidth(200);
  Destroy(Box("B")->Owner());
  RunFrames(2);
  EXPECT_NEAR(HoleArea(), 200 * 100, 1);

  // Shown again, the mask holds the target twice, which changes neither the hole nor the pointer.
  guide.SetGuide({Box("A")}).ShowGuide(true);
  RunFrames();
  EXPECT_NEAR(HoleArea(), 200 * 100, 1);
  EXPECT_EQ(HitAt("A"), "A");
}

TEST_F(GuideTest, LiftedContentStaysInPlaceAndGoesBackEvenAfterASecondShow) {
  const Vec2 place = Box("C")->ScreenRect().Center();
  // On the second pass the content is already lifted. Taking its place then as its home would lose
  // the original one.
  for (int show = 0; show < 2; ++show) {
    guide.SetGuideContent({Box("C"), Box("A")}).ShowGuide();
    RunFrames();
  }
  EXPECT_EQ(HitAt("C"), "C");
  EXPECT_EQ(Box("C")->ScreenRect().Center(), place);

  guide.HideGuide();
  RunFrames();
  // Checks the sibling order as well as the position, since a card put back at the end of the list
  // would be drawn and hit in a different order.
  std::string order;
  for (const Ref<SceneObject>& child : canvas->Children()) {
    order += child->Name();
  }
  EXPECT_EQ(order, "ABCD");
  EXPECT_EQ(Box("C")->ScreenRect().Center(), place);
}

TEST_F(GuideTest, WithNothingToShowThereIsNoMask) {
  EXPECT_FALSE(guide.ShowGuide().isShowing());
  RunFrames();
  EXPECT_FALSE(Scenes::Find<GuideMask>());
}

TEST_F(GuideTest, ThePanelShowsItsTitleAndItsButtonEndsTheGuide) {
  const Ref<SceneObject> tools = Open("UI/JQUIManager");
  ZNTOOL::ZnUIManager::Inst()->Show<ZNTOOL::GuidePanel>(0);
  RunFrames(2);
  const Ref<SceneObject> mask = tools->FindChild("GuideMask");
  EXPECT_NE(mask->FindDescendant("Title")->Get<Label>()->Text(), "");
  Tap(mask->FindDescendant("Done"));
  // The reference turns empty once its object is destroyed, so this checks that the mask is gone
  // and not merely hidden.
  EXPECT_FALSE(mask);
  EXPECT_TRUE(tools->FindChild("GuidePanel/Content"));
}

}  // namespace
