/*
 * Covers the two ways the game shakes the device. Haptic presets go through a controller that must
 * exist in the scene, honours a saved switch and drops triggers that follow too closely; here they
 * are counted by the line each one logs. Plain vibration goes to a fake Java host, which records
 * the calls it gets and can be told to fail.
 */
#include "app/game_types.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/game_vibration.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/audio/pm_vibrator.h"
#include "support/fake_java_host.h"
#include "support/scene_test.h"

using QuillfernExtension::HapticFeedbackController;

namespace {

class HapticFeedbackTest : public SceneTest {
 protected:
  HapticFeedbackTest() { RegisterGameTypes(); }

  Ref<Button> MakeButton(const std::string& component) {
    return Spawn(R"({"components": {"UiRect": {}, "Image": {}, "Button": {}, )" + component + "}}")
        ->Get<Button>();
  }
  // Only log lines equal to this text count, so a trigger that was dropped or switched off leaves
  // the number as it was.
  long Played() const { return std::ranges::count(logLines, "HAPTIC!"); }
};

TEST_F(HapticFeedbackTest, OnlyAButtonGetsPastTheThrottle) {
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  EXPECT_EQ(Played(), 0) << "there is no controller yet";

  Instantiate(Content::Template("Audio/Haptics"));
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  RunSeconds(0.05);
  // Only 0.05 s after the last one, this trigger is dropped and the count stays at 1.
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  EXPECT_EQ(Played(), 1);
  // The button plays at that same moment, so its trigger is not held back by the throttle.
  MakeButton(R"("HapticFeedbackUIButton": {})")->Click();
  EXPECT_EQ(Played(), 2);
  // After a further 0.15 s a plain trigger is let through again.
  RunSeconds(0.15);
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  EXPECT_EQ(Played(), 3);
}

TEST_F(HapticFeedbackTest, AnOddSavedValueIsOffUntilTheToggleIsPressed) {
  Preferences::SetInt("HapticsEnabled", 2);
  Instantiate(Content::Template("Audio/Haptics"));
  const Ref<Button> toggle =
      MakeButton(R"("HapticFeedbackToggle": {"image": ".", "activeSprite": "particles/star"})");
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success, true);
  EXPECT_EQ(Played(), 0);
  // The odd 2 is not only read as off but also written back as 0.
  EXPECT_EQ(Preferences::GetInt("HapticsEnabled"), 0);
  EXPECT_FALSE(toggle->Get<Image>()->GetSprite());

  std::vector<bool> changes;
  // Added after the controller has corrected the saved value, so the list holds just the change
  // made by the click.
  HapticFeedbackController::OnHapticsEnabledChanged.Add([&](bool enabled) { changes.push_back(enabled); });
  toggle->Click();
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  EXPECT_EQ(Played(), 1);
  EXPECT_THAT(changes, testing::ElementsAre(true));
  EXPECT_EQ(Preferences::GetInt("HapticsEnabled"), 1);
  EXPECT_TRUE(toggle->Get<Image>()->GetSprite());
}

TEST(GameVibrationTest, StrengthsAndPatternsReachTheVibratorAndAFailureIsHarmless) {
  // Strengths 0, 1 and 2 become 25, 75 and 150; a number outside these, such as 7, becomes 100.
  for (const int strength : {0, 1, 2, 7}) {
    GameVibration::SetVibrator(strength);
  }
  PmVibrator::Vibrate({10, 20}, -1);
  EXPECT_THAT(FakeJavaHost::Get().CallsOf("vibrate"),
              testing::ElementsAre("vibrate(25)", "vibrate(75)", "vibrate(150)", "vibrate(100)",
                                   "vibrate([10, 20], -1)"));

  // From here the host fails on vibrate, and the failure must not reach the caller as an
  // exception.
  FakeJavaHost::Get().failing.insert("vibrate");
  EXPECT_NO_THROW(PmVibrator::Vibrate(5));
}

}  // namespace
