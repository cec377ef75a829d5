/*
 * Checks how pointer events become gestures, joystick output and clicks. Act feeds in one event,
 * after which the Update of the gesture or joystick objects must run, as they are plain objects
 * that the tests drive by hand. Results are read from listeners added in code, from calls authored
 * by name, or from static InputManager queries. The scene is seen from above on a view of 540 by
 * 960 pixels, with a bar of UI along the bottom tenth.
 */
#include "foundation/input/generic_input.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/world_space_joystick.h"
#include "foundation/kit_test.h"

/// Answers the calls that content can add to the events of gestures and joysticks.
using testing::ElementsAre;

class Ear : public Component {
 public:
  // Authored calls find a method by its name, so each one has to be declared here under the name
  // used in the tests.
  void Describe(Fields& fields) override {
    fields.Message("Point", &Ear::Point);
    fields.Message("Move", &Ear::Move);
    fields.Message("Push", &Ear::Push);
  }
  void Point(Vec3 position) { points.push_back(position); }
  void Move(std::vector<Vec3> positionAndDelta) { moves.push_back(positionAndDelta); }
  void Push(Vec2 output) { pushes.push_back(output); }

  std::vector<Vec3> points;
  std::vector<std::vector<Vec3>> moves;
  std::vector<Vec2> pushes;
};

class InputKitTest : public KitTest {
 protected:
  /// The gestures, each named once, of a press that rests for some frames and then moves.
  std::string Classify(GenericInput input, int restingFrames, float pixels) {
    std::string heard;
    const auto note = [&heard](std::string name) {
      // A gesture that reports on several frames in a row is written once. Names with a trailing
      // space mark a gesture under way, those without mark its end.
      return [&heard, name](auto...) { heard += heard.ends_with(name) ? "" : name; };
    };
    input.OnTap.Add(note("tap "));
    input.OnTapRelease.Add(note("tapped"));
    input.OnHold.Add(note("hold "));
    input.OnHoldEnded.Add(note("held"));
    input.OnDrag.Add(note("drag "));
    input.OnDragEnded.Add(note("dragged"));
    input.OnSwipe.Add(note("swipe "));
    input.OnSwipeEnded.Add(note("swiped"));
    input.OnInputCancelled.Add(note("cancel "));

    // The list starts as a row of moves on the spot, whose first entry is then replaced by the
    // press.
    std::vector<InputEvent> events(1 + restingFrames, InputEvent::PointerMove(middle));
    events.front() = InputEvent::PointerDown(middle);
    events.insert(events.end(), 2, InputEvent::PointerMove(middle + Vec2(pixels, 0)));
    events.push_back(InputEvent::PointerUp(middle + Vec2(pixels, 0)));
    for (const InputEvent& event : events) {
      Act(event);
      input.Update();
    }
    return heard;
  }

  void SpawnScene() {
    Spawn(R"({"children": {
      "View": {"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {"isMain": true, "orthographic": true}}},
      "Table": {"scale": [50, 1, 50], "components": {"BoxCollider": {}}},
      "Canvas": {"components": {"Canvas": {}, "UiRect": {}}, "children": {
        "Bar": {"components": {"UiRect": {"anchor": [0, 0, 1, 0.1]}, "Image": {}}}}}}})");
    RunFrames();
  }

  const Vec2 middle{270, 480};
};

TEST_F(InputKitTest, APressBecomesTheFirstGestureInUseThatFitsIt) {
  GenericInput input;
  // Four pixels are too few to count as movement, so only the time at rest tells a tap from a
  // hold.
  EXPECT_EQ(Classify(input, 2, 4), "tap tapped");
  EXPECT_EQ(Classify(input, 20, 4), "tap hold held");
  // A quick move is a swipe, while the same move after a long rest is a drag.
  EXPECT_EQ(Classify(input, 2, 30), "tap swipe swiped");
  EXPECT_EQ(Classify(input, 20, 30), "tap hold drag dragged");
  // The switches add up from here: first drag takes the place of swipe, and by the last check only
  // hold is left, which the move cancels and which then begins again.
  input.useSwipe = false;
  EXPECT_EQ(Classify(input, 2, 30), "tap drag dragged");
  input.useTap = false;
  input.useDrag = false;
  EXPECT_EQ(Classify(input, 2, 30), "hold cancel hold ");
}

TEST_F(InputKitTest, JoysticksTrailThePointerAndCentreOnRelease) {
  SpawnScene();
  GenericJoystick flat(100);
  WorldSpaceJoystick onTable(2, RayCastUtil::yZeroPlane, nullptr);
  Vec2 moveable;
  // The joysticks trail the pointer by remembering their centre, so all of them are updated after
  // each event, including the one kept by InputManager.
  const auto act = [&](InputEvent event) {
    Act(event);
    flat.Update();
    onTable.Update();
    moveable = InputManager::GetMoveableJoyStick(0.1f);
  };
  act(InputEvent::PointerDown(middle));
  act(InputEvent::PointerMove(middle + Vec2(0, 96)));
  // 96 pixels are a tenth of the view's height, 1 unit on the table; divided by the radius of 2
  // that gives 0.5.
  EXPECT_THAT(onTable.JoystickOutput(), IsAt(0, 0, 0.5));
  EXPECT_THAT(InputManager::GetJoyStickMovement(true), IsWithin(1e-4, Vec2(0, -0.1)));
  EXPECT_THAT(InputManager::GetDeltaViewPortInput(), IsWithin(1e-4, Vec2(0, 0.1)));
  act(InputEvent::PointerMove(middle + Vec2(0, 150)));
  // 150 pixels exceed the radius of 100, so the output stops at 1 and the centre is dragged along
  // to 50.
  EXPECT_THAT(flat.JoystickOutput(), IsAt(0, 1, 0));
  act(InputEvent::PointerMove(middle + Vec2(0, 123)));
  // Measured from the dragged centre: (123 - 50) / 100 = 0.73.
  EXPECT_THAT(flat.JoystickOutput(), IsAt(0, 0.73, 0));
  // The radius here is 0.1 of the width, 54 pixels, so the centre was dragged to 150 - 54 = 96 and
  // (123 - 96) / 54 = 0.5.
  EXPECT_THAT(moveable, IsWithin(1e-3, Vec2(0, 0.5)));
  act(InputEvent::PointerUp(middle));
  EXPECT_THAT(flat.JoystickOutput(), IsAt(0, 0, 0));
  EXPECT_THAT(moveable, IsWithin(0, Vec2(0)));
}

TEST_F(InputKitTest, AuthoredCallsHearThePointerUnlessTheyHaveAnArgumentOfTheirOwn) {
  const Ref<Ear> ear = SceneObject::Create("Ear")->Add<Ear>();
  GenericInput input;
  input.OnTapRelease.calls = {{ear->Owner(), "Point", {}}};
  input.OnSwipe.calls = {{ear->Owner(), "Move", {}}};
  // With an argument of its own this call must get [1, 2, 3] and not the pointer's position.
  input.OnSwipeEnded.calls = {{ear->Owner(), "Point", Json::Parse("[1, 2, 3]").value()}};
  GenericJoystick stick(100);
  stick.OnInputHold.calls = {{ear->Owner(), "Push", {}}};
  for (const InputEvent& event :
       {InputEvent::PointerDown(middle), InputEvent::PointerUp(middle), InputEvent::PointerDown(middle),
        InputEvent::PointerMove(middle + Vec2(30, 0)), InputEvent::PointerMove(middle + Vec2(40, 50)),
        InputEvent::PointerUp(middle + Vec2(40, 50))}) {
    Act(event);
    input.Update();
    stick.Update();
  }
  // The first point comes from the tap's release, the second from the end of the swipe.
  EXPECT_THAT(ear->points, ElementsAre(IsAt(270, 480, 0), IsAt(1, 2, 3)));
  ASSERT_EQ(ear->moves.size(), 1);
  // The position is 270 + 40 and 480 + 50; the delta covers just the last move, from (30, 0) to
  // (40, 50).
  EXPECT_THAT(ear->moves[0], ElementsAre(IsAt(310, 530, 0), IsAt(10, 50, 0)));
  // Offsets of 30, then 40 and 50 pixels are divided by the radius of 100. The frames of press and
  // release push nothing.
  EXPECT_THAT(ear->pushes, ElementsAre(IsWithin(1e-3, Vec2(0.3f, 0)), IsWithin(1e-3, Vec2(0.4f, 0.5f))));
}

TEST_F(InputKitTest, ClicksReachObjectsButNotThroughTheUi) {
  Ref<SceneObject> clicked;
  Act(InputEvent::PointerDown(middle));
  EXPECT_TRUE(InputManager::Clicked());
  EXPECT_FALSE(InputManager::Instance()) << "asking for a click makes no manager";
  EXPECT_THAT(InputManager::GetDeltaViewPortInput(), IsWithin(0, Vec2(0)));
  EXPECT_FALSE(InputManager::Clicked("Table", clicked)) << "there is no camera yet";
  Act(InputEvent::PointerUp(middle));

  SpawnScene();
  Act(InputEvent::PointerDown(middle));
  EXPECT_TRUE(InputManager::Clicked("Table", clicked) && clicked->Name() == "Table");
  Act(InputEvent::PointerUp(middle));
  Act(InputEvent::PointerDown({270, 20}));
  // The bar is in the way, and the result must also be emptied, as it still held the table from
  // the click before.
  EXPECT_FALSE(InputManager::Clicked("Table", clicked) || clicked);
}
