/*
 * Sends taps, drags, wheel turns and keys to the showcase popup and checks which object takes
 * them. SetUp makes the popup, lets it be laid out and has its buttons note their names in clicks,
 * so a test can tell a click from a press that came to nothing. Ui::ObjectAt and Ui::TapTargetAt
 * answer the same question without any input.
 */
#include "support/pointer.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "support/scene_test.h"

namespace {

class DragCounter : public Component, public DragListener {
 public:
  void OnDragEnd(const PointerEvent&) override { ++drags; }

  int drags = 0;
};

class UiPointer : public SceneTest {
 protected:
  void SetUp() override {
    canvas = Instantiate(Content::Template("ShowcasePopup"));
    RunFrames();
    for (const Ref<Button>& button : canvas->GetAllInChildren<Button>()) {
      // The lambda holds its own copy of the reference, as the list being looped over is gone when
      // a click comes.
      button->clicked.Add([this, button] { clicks.push_back(button->Name()); });
    }
  }
  Ref<SceneObject> Find(const char* name) const { return canvas->FindDescendant(name); }
  float Scrolled() const { return Find("Content")->Get<UiRect>()->Offset().y; }

  Ref<SceneObject> canvas;
  std::vector<std::string> clicks;
};

TEST_F(UiPointer, AButtonClicksOnlyWhenItIsUsableUncoveredAndReleasedOn) {
  const Ref<SceneObject> brew = Find("Brew");
  TapOn(brew);
  EXPECT_THAT(clicks, testing::ElementsAre("Brew"));

  // The press starts on the button and is let go elsewhere, so it is no click.
  DragAcross(ScreenCenterOf(brew), {10, 10});

  brew->Get<Button>()->SetInteractable(false);
  TapOn(brew);
  brew->Get<Button>()->SetInteractable(true);

  const Ref<CanvasGroup> group = canvas->Add<CanvasGroup>();
  group->interactable = false;
  TapOn(brew);
  group->interactable = true;

  // The cover is fully transparent and still takes the pointer; only blocksPointer, switched off
  // below, lets taps through.
  const Ref<SceneObject> cover = Spawn(R"({"components": {"UiRect": {}, "Canvas": {"sortingOrder": 1},
      "Image": {"color": "#00000000"}, "CanvasGroup": {}}})");
  TapOn(brew);
  // Still the one click from the start: the drag, the disabled button, the disabled group and the
  // cover added none.
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(Ui::ObjectAt(ScreenCenterOf(brew)), cover);

  cover->Get<CanvasGroup>()->blocksPointer = false;
  TapOn(brew);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiPointer, AnInnerCanvasLiftsItsPartOverLaterSiblings) {
  const Ref<SceneObject> cover = SceneObject::Create("Cover", canvas);
  // As the last child it lies over its earlier siblings until one of them gets a canvas with a
  // higher order.
  cover->Add<Image>()->GetRect().StretchOverParent();
  const Vec2 point = ScreenCenterOf(Find("Brew"));
  EXPECT_EQ(Ui::ObjectAt(point), cover);
  Find("Brew")->Add<Canvas>()->sortingOrder = 1;
  EXPECT_EQ(Ui::TapTargetAt(point), Find("Brew"));
}

TEST_F(UiPointer, IsOverUiIsRightOnTheFrameOfThePress) {
  Input::Push(InputEvent::PointerDown(ScreenCenterOf(Find("Brew"))));
  RunFrames();
  canvas->SetActive(false);
  // The answer was settled when the press was handled, so hiding the canvas afterwards doesn't
  // change it.
  EXPECT_TRUE(Ui::IsPointerOverUi());

  Input::Push(InputEvent::PointerUp({}));
  Input::Push(InputEvent::PointerDown({10, 10}));
  canvas->SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(Ui::IsPointerOverUi());
}

TEST_F(UiPointer, ADragReachesEntryAndListWhichCoastsAndRestsAtItsEnd) {
  const Ref<DragCounter> entry = Find("Wand")->Add<DragCounter>();
  const Vec2 start = ScreenCenterOf(Find("Wand"));
  // At first the mask hides this entry, so it can't be tapped; the scroll below brings it into
  // view.
  EXPECT_NE(Ui::TapTargetAt(ScreenCenterOf(Find("Potion"))), Find("Potion")) << "it is outside the mask";

  DragAcross(start, start + Vec2(0, 50), 5);
  EXPECT_EQ(entry->drags, 1);
  EXPECT_THAT(clicks, testing::IsEmpty());
  const float released = Scrolled();
  // 50 pixels are 100 units here. The one drag reaches both the entry's listener and the list, and
  // must not click the entry.
  EXPECT_GE(released, 100);
  RunSeconds(3);
  // The list can scroll by as much as its content is taller than the viewport, and it comes to
  // rest exactly there.
  EXPECT_NEAR(Scrolled(),
              Find("Content")->Get<UiRect>()->Height() - Find("Viewport")->Get<UiRect>()->Height(), 0.1);

  TapOn(Find("Potion"));
  EXPECT_THAT(clicks, testing::ElementsAre("Potion"));
  Input::Push(InputEvent::Wheel(10));
  RunFrames();
  EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(UiPointer, TogglesSlidersAndInputsTakeTheirValues) {
  TapOn(Find("Switch"));
  EXPECT_TRUE(Find("Switch")->Get<Toggle>()->IsOn());
  EXPECT_TRUE(Find("Switch/On")->IsActive());

  // The slider needs an image that takes the pointer to be dragged by.
  Find("Bar")->Get<Image>()->SetHittable(true);
  const Ref<Slider> slider = Find("Bar")->Add<Slider>();
  // The drag ends 300 units above the bar's middle: once begun it goes on outside the bar, and
  // only x sets the value.
  DragAcross(ScreenCenterOf(Find("Bar")), slider->GetRect().LocalToScreen({-85, 300}));
  EXPECT_NEAR(slider->Value(), 0.25, 1e-3);

  const Ref<TextInput> input = Instantiate(Content::Template<TextInput>("UI/Kit/Input"), canvas);
  TapOn(input->Owner());
  // Backspace removes the last character whole, though it has three bytes in UTF-8. Enter ends the
  // editing, so the "4" after it is dropped. A frame after each event keeps them apart.
  for (const InputEvent& event : {InputEvent::Text("12三"), InputEvent::KeyDown(Key::Backspace),
                                  InputEvent::KeyDown(Key::Enter), InputEvent::Text("4")}) {
    Input::Push(event);
    RunFrames();
  }
  EXPECT_EQ(input->Text(), "12");
}

TEST_F(UiPointer, CanvasesBeforeACameraAndInTheWorldAreHitWhereTheyAppear) {
  const Vec2 onOverlay = ScreenCenterOf(Find("Brew"));
  const Ref<SceneObject> world = Spawn(R"({"children": {
      "Eye": {"position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {"isMain": true}}},
      "Sign": {"base": "UI/Kit/WorldCanvas", "components": {"Image": {}, "Canvas": {"takesPointerInWorld": true}}}}})");
  RunFrames();
  const Rect sign = world->FindChild("Sign")->Get<UiRect>()->ScreenRect();
  EXPECT_NEAR(sign.width / sign.height, 2, 0.01);
  // The camera is 10 up and 10 back and looks down at 45 degrees, so the origin, where the sign
  // stands, is at the middle of the screen.
  EXPECT_EQ(Ui::ObjectAt({270, 480}), world->FindChild("Sign"));
  EXPECT_FALSE(Ui::ObjectAt(sign.Min() - 2.0f));

  canvas->Get<Canvas>()->SetMode(CanvasMode::Camera);
  canvas->Get<Canvas>()->SetCamera(Camera::Main());
  // Handing the canvas to a camera must not shift it on the screen, so the old point still finds
  // the button.
  EXPECT_LT(Distance(ScreenCenterOf(Find("Brew")), onOverlay), 0.1f);
  EXPECT_EQ(Ui::TapTargetAt(onOverlay), Find("Brew"));
}

}  // namespace
