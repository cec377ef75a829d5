/*
 * Drives the Foundation/Screens template through CanvasController and checks which of its elements
 * show. The fixture spawns a main camera and builds the screens; a test then calls the controller,
 * lets frames run so that animations move on, and looks elements up by name. Callbacks append to
 * the shared notes list, so its content and order tell what ran and when. A recurring subject is
 * the Blocker element, which is up while an element opens or closes and has to be gone afterwards.
 */
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/kit_test.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/screens/ui_fade_to_black.h"
#include "foundation/screens/ui_generic_alert.h"
#include "foundation/screens/ui_popup.h"
#include "foundation/screens/ui_tutorial.h"
#include "support/pointer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Panels = CanvasController::Panels;
using Popups = CanvasController::Popups;

class CanvasControllerTest : public KitTest {
 protected:
  // Matches the entry named "1" in the text data that the constructor writes, so an alert of this
  // type has a header, a body and two button texts.
  static constexpr AlertTypes kQuestion{1};

  // The text data is written before the screens are instantiated, and the half second passes so
  // that a test does not start in the middle of their start-up.
  CanvasControllerTest() {
    WriteContent("text/TextData.txt", R"({"alertData": [
      {"name": "1", "header": "Hello {0}", "body": "Sure?", "buttons": ["Yes {0}", "No {0}"]}]})");
    Spawn(R"({"components": {"Camera": {"isMain": true}}})");
    screens = Instantiate(Content::Template("Foundation/Screens"));
    RunSeconds(0.5);
  }

  Ref<SceneObject> Find(std::string_view name) const { return screens->FindDescendant(name); }
  bool Shows(std::string_view name) const { return Find(name)->IsActiveInHierarchy(); }
  // The text is captured by value, so the action can run long after this call, but it also holds
  // the fixture's pointer and must not outlive the test.
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  Ref<SceneObject> screens;
  std::vector<std::string> notes;
};

TEST_F(CanvasControllerTest, AtFirstOnlyAuthoredPanelsAndOverlaysShow) {
  EXPECT_TRUE(Shows("Main") && Shows("Tutorials"));
  for (const char* name : {"Settings", "Alert", "Loading", "DebugMenu", "Blocker", "Fade", "Hand"}) {
    EXPECT_FALSE(Shows(name)) << name;
  }
}

TEST_F(CanvasControllerTest, OpeningHidesTheOthersOfItsKindAndBlocksInputMeanwhile) {
  CanvasController::Open(Panels::Garden);
  EXPECT_TRUE(Shows("garden") && Shows("Blocker"));
  EXPECT_FALSE(Shows("Main"));
  RunSeconds(0.4);
  EXPECT_FALSE(Shows("Blocker"));

  // Asking for a panel that the content lacks still hides the one that was open.
  CanvasController::Open(Panels::Skins);
  EXPECT_FALSE(Shows("garden"));
  EXPECT_TRUE(WasLogged("No panel with name: Skins"));
}

TEST_F(CanvasControllerTest, ClosingCallsBackOnceEveryElementOfItsKindIsHidden) {
  CanvasController::Open(Popups::Pause);
  RunSeconds(0.4);
  ASSERT_TRUE(Shows("Pause"));
  // Settings is switched on without the controller, so two popups are up when Pause is closed. The
  // second close replaces the callback of the first, which is why "replaced" is missing from the
  // notes, and the callback would note "early" if it ran with Settings still showing.
  Find("Settings")->SetActive(true);
  CanvasController::ClosePopup(Popups::Pause, Note("replaced"));
  CanvasController::ClosePopup(Popups::Pause,
                               [&] { notes.push_back(Shows("Settings") ? "early" : "closed"); });
  EXPECT_THAT(notes, IsEmpty());
  RunSeconds(0.4);
  EXPECT_THAT(notes, ElementsAre("closed"));

  // None of these closes has an animation to wait for, so each callback runs within its call: the
  // notes are compared with no frame run in between.
  CanvasController::ClosePopup(Popups::Pause, Note("hidden"));
  CanvasController::ClosePopup(Popups::Revive, Note("missing"));
  CanvasController::Open(Popups::GameOver);
  CanvasController::ClosePopup(Popups::GameOver, Note("not animated"));
  EXPECT_THAT(notes, ElementsAre("closed", "hidden", "missing", "not animated"));
  EXPECT_FALSE(Shows("Blocker"));
}

TEST_F(CanvasControllerTest, NoSequenceOfOpensAndClosesLeavesTheBlockerUp) {
  // The fixed seed makes a failing round repeatable. Int excludes its upper bound, as the index
  // into moves below requires, so Int(0, 2) gives 0 or 1 and Int(0, 3) gives 0 to 2.
  RandomStream random(7);
  const auto panel = [&] { return random.Int(0, 2) == 0 ? Panels::Main : Panels::Garden; };
  const auto popup = [&] { return static_cast<Popups>(random.Int(0, 3)); };
  const std::vector<Action> moves{
      [&] { CanvasController::Open(panel()); },
      [&] { CanvasController::Open(popup()); },
      [&] { CanvasController::ClosePanel(panel()); },
      [&] { CanvasController::ClosePopup(popup(), [&] { CanvasController::Open(popup()); }); },
      [&] { CanvasController::Instance()->CloseAllPopups(); },
      [&] { CanvasController::GetPopup<UI_Popup>()->Close(); },
      [&] {
        CanvasController::GenericAlert()->Open(
            kQuestion, nullptr, [] {}, Action());
      },
      [&] { CanvasController::GenericAlert()->CloseAlert(); },
      [&] { Find("Alert")->SetActive(false); },
      [&] { RunFrames(random.Int(1, 15)); },
  };
  int blockedRounds = 0;
  for (int round = 0; round < 300; ++round) {
    for (int move = random.Int(1, 8); move > 0; --move) {
      moves[random.Int(0, static_cast<int>(moves.size()))]();
    }
    blockedRounds += Shows("Blocker") ? 1 : 0;
    RunFrames(10, 0.1);
    ASSERT_FALSE(Shows("Blocker")) << "round " << round;
  }
  // Guards against a test that proves nothing: the moves must have left the blocker up in more
  // than 100 of the 300 rounds before the extra frames took it down.
  EXPECT_GT(blockedRounds, 100);
  EXPECT_FALSE(WasLogged("Negative animationCount!"));
}

TEST_F(CanvasControllerTest, TheContentCheckFindsAClipThatWouldLeaveTheBlockerUp) {
  // The closing clip of this popup carries no events, so nothing would report that it has ended.
  // Pause is checked into the same list and must add no line, which leaves exactly one.
  const Ref<SceneObject> popup = Spawn(R"({"base": "Foundation/Element", "components": {"UI_Popup": {},
    "Animator": {"controller": {"states": {"PopupSlideClosed": {"events": []}}}}}})");
  Problems problems;
  Find("Pause")->Get<UI_Popup>()->Check(problems);
  popup->Get<UI_Popup>()->Check(problems);
  EXPECT_THAT(problems.Lines(), ElementsAre(testing::HasSubstr("CloseAnimationComplete")));
}

TEST_F(CanvasControllerTest, ASecondControllerLeavesTheFirstAlone) {
  CanvasController::Open(Popups::Settings);
  const Ref<SceneObject> second = Spawn(R"({"components": {"CanvasController": {}}})");
  RunFrames();
  // The reference turns false once its object is destroyed, so this shows that the newcomer was
  // removed and not the first controller.
  EXPECT_FALSE(second);
  EXPECT_TRUE(Shows("Settings") && Shows("Blocker"));
}

TEST_F(CanvasControllerTest, FadeComesBackThoughAllRoutinesAreStoppedInTheDark) {
  const Ref<Image> overlay = Find("Fade")->Get<Image>();
  // Runs while the overlay is fully opaque and stops every routine from inside the callback; a
  // fade that depended on such a routine would leave the screen dark.
  const auto inTheDark = [&] {
    EXPECT_EQ(overlay->GetColor().a, 1);
    RoutineHelper::StopAllRoutines();
    notes.push_back("dark");
  };
  UI_FadeToBlack::Fade(inTheDark, Note("clear"));
  // At 0.75 s the overlay is about half transparent again, and by 1.1 s in total it is hidden and
  // the second callback has run.
  RunSeconds(0.75);
  EXPECT_NEAR(overlay->GetColor().a, 0.5, 0.1);
  RunSeconds(0.35);
  EXPECT_THAT(notes, ElementsAre("dark", "clear"));
  EXPECT_FALSE(Shows("Fade"));
}

TEST_F(CanvasControllerTest, AlertShowsItsTextsAndAnswersTaps) {
  const Ref<UI_GenericAlert> alert = CanvasController::GenericAlert();
  // The text data has no entry named "9", so the dialog stays hidden.
  alert->Open(AlertTypes{9}, Note("never"), Action());
  EXPECT_FALSE(Shows("Alert"));

  // The lists at the end fill the {0} placeholders: "Hello {0}" with "you" gives "Hello you", and
  // "No {0}" with "2" gives "No 2".
  alert->Open(kQuestion, Note("yes"), Note("no"), Action(), true, false, true, {"you"}, {}, {"1"}, {"2"});
  EXPECT_EQ(Find("Title")->Get<Label>()->Text(), "Hello you");
  EXPECT_EQ(Find("Second")->Get<Label>()->Text(), "No 2");
  EXPECT_FALSE(Shows("Third") || Shows("Close"));

  // The middle of the screen lies on the second button, so a tap that gets through notes "no".
  const Vec2 second = Screen::Size() / 2.0f;
  TapAt(second);
  EXPECT_THAT(notes, IsEmpty()) << "the blocker takes taps while it opens";
  RunSeconds(0.4);
  TapAt(second);
  RunSeconds(0.4);
  EXPECT_THAT(notes, ElementsAre("no"));
  EXPECT_TRUE(Shows("Alert"));
  // A point near the corner, outside the buttons; this tap closes the dialog, which the answer
  // before it had left open.
  TapAt({20, 20});
  RunSeconds(0.4);
  EXPECT_FALSE(Shows("Alert"));
  alert->CloseAlert();
  RunSeconds(0.4);
  EXPECT_FALSE(Shows("Alert") || Shows("Blocker"))
      << "a hidden dialog plays no clip that would end its close";

  // The entry has two button texts, which this shorter call does not match with as many actions;
  // the dialog opens all the same and logs the difference.
  alert->Open(kQuestion, Note("yes"), Note("cancel"));
  EXPECT_TRUE(Shows("Close"));
  EXPECT_TRUE(WasLogged("action count does not match btn text count??"));
}

TEST_F(CanvasControllerTest, EveryHintOfAnIdShowsAndNoOther) {
  const Ref<UI_Tutorial> hints = CanvasController::GetOverlay<UI_Tutorial>();
  hints->ShowTutorial(UI_Tutorial::TutorialID::tapWand);
  // The second id takes the place of the first, so what is showing afterwards belongs to mix
  // alone.
  hints->ShowTutorial(UI_Tutorial::TutorialID::mix);
  EXPECT_TRUE(Shows("Hand") && Shows("Arrow"));
  EXPECT_FALSE(Shows("Wand"));
}

TEST_F(CanvasControllerTest, ContentKeepsClearOfTheNotchOnlyOnATallScreen) {
  const Ref<UiRect> content = Find("Content")->Get<UiRect>();
  // The message is sent by name after a frame has passed with the new size, and the next frame
  // lets the layout follow before the rectangle is read.
  const auto fit = [&](int width, int height) {
    Screen::SetDrawableSize(width, height);
    RunFrames();
    screens->SendMessage("MakeCanvasFitIPhoneX");
    RunFrames();
    return content->ScreenRect();
  };
  Device::SetInfo({.model = "iPhone11,2"});
  EXPECT_THAT(fit(540, 960).Size(), IsWithin(1, Vec2(540, 960)));
  // At 540 by 960 the content fills the screen. At 375 by 812 it loses 16 on both sides, 34 at the
  // low end of y and 44 at the high end, which leaves 343 by 734.
  const Rect tall = fit(375, 812);
  EXPECT_THAT(tall.Min(), IsWithin(1, Vec2(16, 34)));
  EXPECT_THAT(tall.Max(), IsWithin(1, Vec2(375 - 16, 812 - 44)));
}
