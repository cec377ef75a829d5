/*
 * Drives an Animator through controllers written as JSON and checks the pose, the current state
 * and the events that result. Make spawns a root with a Puppet and an Animator above a Body and an
 * Arm, and the tests then advance time by frames or seconds. Tracks write to the Arm, the Body or
 * the Puppet's fields, while events call the Puppet's messages, which append to one shared list.
 * The last tests look at how controllers are merged, checked and refused.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "support/scene_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Entries stand in the order in which the messages arrived, so a test can compare both the count
// and the sequence of events.
std::vector<std::string> heard;

}  // namespace

/// Something to animate, which notes the events that it gets.
class Puppet : public Component {
 public:
  // The names given here are the ones that controllers use: a track reaches a field as
  // "Puppet.tint", and an event names a message such as "Hide".
  void Describe(Fields& fields) override {
    fields.Value("tint", tint);
    fields.Value("offset", offset);
    fields.Message("A", &Puppet::A);
    fields.Message("B", &Puppet::B);
    fields.Message("Hide", &Puppet::Hide);
  }
  void A() { heard.push_back("A"); }
  void B() { heard.push_back("B"); }
  // The Animator sits on this same object, so an event that calls this switches off the animator
  // that is sending it.
  void Hide() { Owner()->SetActive(false); }

  Color tint = kWhite;
  Vec2 offset;
};

namespace {

class AnimatorTest : public SceneTest {
 protected:
  // The type has to be known before Make spawns JSON that names "Puppet".
  AnimatorTest() { TypeRegistry::Add<Puppet>(); }

  // Takes the controller as JSON text and places it inside the object's own. The Arm's rest pose,
  // position (1, 2, 3), a 90 degree turn about y and scale 2, is what the relative tracks and
  // blends in the tests start from.
  void Make(const std::string& controller) {
    root = Spawn(R"({"children": {"Body": {"children": {"Arm": {"position": [1, 2, 3], "rotation": [0, 90, 0],
        "scale": 2}}}}, "components": {"Puppet": {}, "Animator": {"controller": )" +
                 controller + "}}}");
    animator = root->Get<Animator>();
    arm = root->FindDescendant("Arm");
  }

  Ref<SceneObject> root;
  Ref<SceneObject> arm;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlayPosesEveryKindOfPropertyAtOnce) {
  Make(R"({"states": {"Rest": {}, "Move": {"tracks": {
      "Arm:position.y": [[0, 0], [2, 10, "linear"]],
      "Body:active": [[0, true], [0.9, false]],
      "Body:rotation": [0, 0, 30],
      "Puppet.tint": [[0, "#000000"], [2, "#FF0000", "linear"]],
      "Puppet.offset.x": [[0, 4], [2, 8, "step"]]}}}})");
  // The start is given as a share of the state's length. The last key lies at 2 seconds, so 0.5
  // means 1 second: y is halfway from 0 to 10, the Body has been inactive since 0.9, and the
  // "step" key still holds 4. No frame runs in between, so Play itself must apply the pose.
  animator->Play("Move", 0.5f);

  EXPECT_EQ(arm->LocalPosition(), Vec3(1, 5, 3));
  EXPECT_FALSE(arm->Parent()->IsActive());
  EXPECT_NEAR(arm->Parent()->LocalEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(root->Get<Puppet>()->tint, (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(root->Get<Puppet>()->offset, Vec2(4, 0));
  EXPECT_EQ(animator->StateLength("Move"), 2);
}

TEST_F(AnimatorTest, RelativeTracksBuildOnTheRestPoseAndNeverDrift) {
  Make(R"({"states": {"Idle": {"loop": true, "tracks": {
      "Arm:+position.x": {"wave": 1}, "Arm:+scale.y": 1.5, "Arm:+rotation.x": 20, "Tail?:+scale": 2}}}})");
  // The frames add up to 3.25 seconds, where the wave adds its full 1 to the rest x of 1. Scale is
  // multiplied, 2 * 1.5 = 3, and the turn is applied after the rest rotation. If each frame built
  // on the one before instead of on the rest pose, 13 frames would carry the values far away.
  // "Tail?" names no child here, which the question mark allows.
  RunFrames(13, 0.25);

  EXPECT_LT(Distance(arm->LocalPosition(), Vec3(2, 2, 3)), 1e-4);
  EXPECT_EQ(arm->LocalScale(), Vec3(2, 3, 2));
  EXPECT_LT(Angle(arm->LocalRotation(), Euler(0, 90, 0) * Euler(20, 0, 0)), 0.1);
}

TEST_F(AnimatorTest, ATriggerBlendsBackToRestAndThenLeavesThePropertyAlone) {
  Make(R"({"states": {"Up": {"tracks": {"Arm:+position.y": 10}}, "Idle": {"blend": 0.2}, "Other": {}}})");
  RunFrames();
  animator->SetTrigger("Idle");
  animator->SetTrigger("Other");
  // A trigger that is withdrawn before the next frame must have no effect, so only "Idle" is left
  // to act.
  animator->ResetTrigger("Other");
  RunFrames(1, 0.1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // "Up" holds y at 2 + 10 = 12. Halfway through the 0.2 second blend to the rest value 2, y is 7.
  EXPECT_NEAR(arm->LocalPosition().y, 7, 1e-3);
  RunSeconds(0.2);
  EXPECT_EQ(arm->LocalPosition().y, 2);

  // Once the blend is over, no track of "Idle" covers the position, so a value set from outside
  // must survive the next frame.
  arm->SetLocalPosition({0, 50, 0});
  RunFrames();
  EXPECT_EQ(arm->LocalPosition().y, 50);
}

TEST_F(AnimatorTest, FollowsNextFlagsAndWaitsForAnUninterruptibleState) {
  Make(R"({"states": {"Emerge": {"length": 0.5, "uninterruptible": true, "events": [["end", "A"]]},
      "Hop": {"length": 0.5, "next": "Idle"}, "Idle": {"loop": true}, "Call": {"when": {"Bored": true}}}})");
  animator->SetTrigger("Hop");
  RunSeconds(0.4);
  // The trigger for "Hop" is kept, not dropped, until the 0.5 seconds of "Emerge" are over. At 0.7
  // seconds "Hop" is running, and at 1.2 its "next" has led on to "Idle".
  EXPECT_EQ(animator->CurrentState(), "Emerge");
  RunSeconds(0.3);
  EXPECT_EQ(animator->CurrentState(), "Hop");
  EXPECT_THAT(heard, ElementsAre("A"));
  RunSeconds(0.5);
  EXPECT_EQ(animator->CurrentState(), "Idle");

  const float before = animator->NormalizedTime();
  animator->SetTrigger("Idle");
  RunFrames();
  EXPECT_GT(animator->NormalizedTime(), before) << "a trigger must not restart its own state";

  animator->SetBool("Bored", true);
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "Call");
}

TEST_F(AnimatorTest, EventsFireOnceForEachCrossingEvenByAJump) {
  Make(R"({"states": {"Loop": {"loop": true, "length": 0.1, "events": [[0.05, "B"], [0, "A"]]},
      "Scoop": {"timeParameter": "Progress", "events": [[0.3, "A"], [0.6, "B"]]}}})");
  RunFrames(1, 0.22);
  // In 0.22 seconds a loop of 0.1 passes 0, 0.05, 0.1, 0.15 and 0.2. Events fire in order of time,
  // although the controller lists "B" first.
  EXPECT_THAT(heard, ElementsAre("A", "B", "A", "B", "A"));

  heard.clear();
  animator->Play("Scoop");
  // The parameter stands in for time. The jump from 0.1 to 0.9 crosses both events, staying at 0.9
  // and going back to 0 fire nothing, and the rise to 0.4 crosses 0.3 again.
  for (const float progress : {0.1f, 0.9f, 0.9f, 0.0f, 0.4f}) {
    animator->SetFloat("Progress", progress);
    RunFrames();
  }
  EXPECT_THAT(heard, ElementsAre("A", "B", "A"));
}

TEST_F(AnimatorTest, DeactivationResetsItAndDisablingOnlyFreezesIt) {
  Make(R"({"realTime": true, "states": {"Idle": {},
      "Close": {"tracks": {"Arm:scale": [[0, 2], [1, 0]]}, "events": [[0.8, "Hide"], [0.8, "A"]]}}})");
  // With time stopped, only "realTime" lets the state move on.
  Clock::SetTimeScale(0);
  animator->Play("Close");
  RunSeconds(0.5);
  animator->SetEnabled(false);
  RunSeconds(1);
  // The scale had come from 2 down to 1 after 0.5 seconds. The second spent disabled must not
  // count.
  EXPECT_NEAR(arm->LocalScale().x, 1, 0.01);

  animator->SetEnabled(true);
  // This brings the state to 0.9 seconds, past both events at 0.8. "Hide" comes first and
  // deactivates the object, so the "A" at the same time must not be heard.
  RunSeconds(0.4);
  EXPECT_FALSE(root->IsActive());
  EXPECT_THAT(heard, ElementsAre()) << "no event follows the one that ended the state";

  root->SetActive(true);
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(arm->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, AControllerExtendsItsBaseAndAStateItsLike) {
  WriteContent("animations/Base.json",
               R"({"states": {"Walk": {"length": 2, "tracks": {"Leg:scale": 3}}, "Swim": {}}})");
  Make(R"({"base": "Base", "states": {"Swim": null, "Walk": {"tracks": {"Leg:scale": null, "Arm:scale": 5}},
      "Run": {"like": "Walk", "speed": 4}}})");
  // "Run" copies "Walk" as it stands after the merge with the base: null has removed the Leg
  // track, the Arm track has been added, and the length of 2 is kept. At speed 4 it lasts 2 / 4 =
  // 0.5 seconds.
  animator->Play("Run");

  EXPECT_EQ(arm->LocalScale(), Vec3(5));
  EXPECT_EQ(animator->StateLength("Run"), 0.5f);
  EXPECT_FALSE(animator->HasState("Swim"));
}

TEST_F(AnimatorTest, CheckNamesWhatTheObjectCannotTake) {
  Make(R"({"states": {"Bad": {"events": [[0, "Shout"]],
      "tracks": {"Leg:scale": 1, "Tail?:scale": 1, "Puppet.size": 1, "Arm:scale": 1}}}})");
  Problems problems;
  animator->Check(problems);
  // The optional "Tail?" and the existing Arm give no line. Faulty tracks come before faulty
  // events, whatever their order in the JSON.
  EXPECT_THAT(problems.Lines(), ElementsAre(HasSubstr("Leg"), HasSubstr("size"), HasSubstr("Shout")));
}

TEST_F(AnimatorTest, AMalformedControllerNamesItsFileAndPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"tracks": {"Arm:positon": 1}})", "Arm:positon"},
      {R"({"tracks": {"scale": [[1, 0], [0, 1]]}})", "order of time"},
      {R"({"tracks": {"scale": [[0, 0], [1, 1, "wobbly"]]}})", "scale[1]"},
      {R"({"tracks": {"scale": {"cycles": 2}}})", "expected a number"},
      {R"({"length": 1, "events": [[2, "A"]]})", "events"},
      {R"({"next": "Gone"})", "Gone"},
      {R"({"like": "Gone"})", "like"},
      {R"({"lop": true})", "lop"},
  };
  int index = 0;
  for (const auto& [state, expected] : cases) {
    // A file name of its own for each case lets the matcher tie the complaint to that very file.
    const std::string name = "Bad" + std::to_string(index++);
    WriteContent("animations/" + name + ".json", R"({"states": {"S": )" + state + "}}");
    EXPECT_THAT(
        [&] { AnimationController::Load(name); },
        testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(name + ".json"), HasSubstr(expected))));
  }
}

}  // namespace
