/*
 * Checks the cue player and its music by what can be heard, not by the calls made. The fixture
 * instantiates the Audio/Sounds template, whose children are named after the AudioType values, and
 * tests then ask for cues through static AudioManager calls. Listen runs the game on for a stretch
 * and returns its sound, which is judged by peak, level or largest step. The on/off switches are
 * saved in preferences, so a test that needs a bus off from the start saves that before it makes
 * the scene.
 */
#include "foundation/audio/audio_manager.h"

#include <set>

#include "app/game_types.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_save.h"
#include "foundation/audio/sound_manager.h"
#include "support/audio_test.h"

using ZNTOOL::AudioManager;
using ZNTOOL::MusicType;

namespace {

constexpr float kSilent = 0.001f;

class AudioManagerTest : public AudioTest {
 protected:
  AudioManagerTest() { RegisterGameTypes(); }

  void Start() {
    // The cue player comes to life with the scene, so one frame is run before a test asks for
    // anything.
    sounds = Instantiate(Content::Template("Audio/Sounds"));
    Listen(kFrameSeconds);
  }
  Ref<AudioSource> SourceOf(AudioType cue) const {
    return sounds->FindChild(EnumName(cue))->Get<AudioSource>();
  }

  Ref<SceneObject> sounds;
};

TEST_F(AudioManagerTest, EveryCueHasItsOwnSoundWithRoomLeftForTheMusic) {
  // With the music saved as off, the peaks measured below belong to the cue alone.
  AudioSave::SetAudio(MusicType::bgm);
  Start();
  std::set<std::vector<int16_t>> distinct;
  for (const AudioType cue : EnumValues<AudioType>()) {
    const std::vector<int16_t>& samples = SourceOf(cue)->clip->Samples();
    // This comes before the skip of bgm, so the 20 distinct clips include the music.
    distinct.insert(samples);
    if (cue == AudioType::bgm) {
      continue;
    }
    AudioManager::OpenAudio(cue);
    const float peak = Listen(1).Peak();
    EXPECT_GT(peak, 0.1f) << EnumName(cue);
    // A cue below 0.6 and music below 0.4, the limit in the loop test, together stay below 1.
    EXPECT_LT(peak, 0.6f) << EnumName(cue);

    AudioManager::OpenAudio(cue, false);
    // A stopped cue gets 0.15 s to die away before silence is demanded.
    Listen(0.15);
    EXPECT_LT(Listen(0.1).Peak(), kSilent) << EnumName(cue);
  }
  EXPECT_EQ(distinct.size(), 20u);
}

TEST_F(AudioManagerTest, ABusyMomentDoesNotClip) {
  Start();
  AudioManager::OpenPlay(AudioType::mix_magic, true);
  AudioManager::OpenAudio(AudioType::mix_success);
  AudioManager::OpenAudio(AudioType::click_btn);
  SoundManager::PlaySound(SoundNames::PopupOpen);
  for (int frame = 0; frame < 120; ++frame) {
    AudioManager::OpenAudio(AudioType::get_gems);
    ASSERT_LT(Listen(kFrameSeconds).Peak(), 1);
  }
}

TEST_F(AudioManagerTest, JobsThatEndTogetherAreHeardOnce) {
  // As when the game comes back to a garden whose jobs all ended while it was away.
  Start();
  for (int job = 0; job < 5; ++job) {
    AudioManager::OpenAudio(AudioType::explore_complete);
  }
  // Each cue must peak above 0.1 by itself, so five copies in step would add up to more than 0.5.
  EXPECT_LT(Listen(1.2).Peak(), 0.5f);
}

TEST_F(AudioManagerTest, TheMusicStartsByItselfAndLoopsWithNoSeam) {
  Start();
  const double length = SourceOf(AudioType::bgm)->clip->Length();
  EXPECT_GE(length, 30);
  const Recording first = Listen(length - 0.1);
  EXPECT_GT(first.Level(), 0.02f);
  EXPECT_LT(first.Peak(), 0.4f);
  // This window opens about 0.1 s before the end of the clip and closes after it has started
  // again. A seam would show as a bigger jump between samples than the first pass contains.
  EXPECT_LE(Listen(0.2).LargestStep(), first.LargestStep());
  EXPECT_GT(Listen(3).Level(), 0.02f);
}

TEST_F(AudioManagerTest, TheMainTrackTakesOverFromTheLaunchMusic) {
  Start();
  SoundManager::PlayMusic(MusicNames::MainTrack);
  EXPECT_FALSE(SourceOf(AudioType::bgm)->IsPlaying());
  EXPECT_GT(Listen(0.5).Level(), 0.02f);

  SoundManager::StopMusic();
  Listen(0.2);
  EXPECT_LT(Listen(0.5).Peak(), kSilent);
}

TEST_F(AudioManagerTest, AToggleMutesItsOwnBusOfCuesAndSavesIt) {
  // Not just 1 but another nonzero number, here 7, must count as off.
  Preferences::SetInt("bgm", 7);
  Start();
  const Ref<SceneObject> toggle =
      Spawn(R"({"components": {"UiRect": {}, "Image": {}, "Button": {}, "ToggleItem":
      {"type": "sound", "toggleIcon": ".", "iconOn": "particles/star"}}})");
  EXPECT_LT(Listen(0.5).Peak(), kSilent) << "music that was saved as off is never heard";
  EXPECT_TRUE(toggle->Get<Image>()->GetSprite());

  toggle->Get<Button>()->Click();
  AudioManager::OpenAudio(AudioType::mix_success);
  EXPECT_LT(Listen(0.3).Peak(), kSilent);
  EXPECT_EQ(Preferences::GetInt("sound"), 1);
  SoundManager::PlaySound(SoundNames::PopupOpen);
  EXPECT_GT(Listen(0.3).Peak(), 0.1f) << "the SoundManager has a switch of its own";
  EXPECT_FALSE(toggle->Get<Image>()->GetSprite());

  toggle->Get<Button>()->Click();
  // No sound is asked for after the second click, so what is heard was already running.
  EXPECT_GT(Listen(0.3).Peak(), 0.1f);
  // The default of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("sound", -1), 0);
}

TEST_F(AudioManagerTest, ACueAskedForInTheScenesFirstFrameIsHeardAndMutedAsSaved) {
  // The objects before the cue player in its scene have their first frame before it does.
  const std::string scene = R"({"children": {
      "Portal": {"components": {"MonoAudio": {"m_audioType": "explore_fix"}}},
      "Hatch": {"components": {"MonoAudio": {"m_audioType": "mix_success"}}},
      "Sounds": {"base": "Audio/Sounds"}}})";
  AudioSave::SetAudio(MusicType::bgm);
  const Ref<SceneObject> first = Spawn(scene);
  EXPECT_GT(Listen(0.5).Peak(), 0.1f);
  EXPECT_FALSE(WasLogged("音效"));

  Destroy(first);
  // Leftover sound from the first scene would spoil the silence check, so it gets 3 s to end.
  Listen(3);
  AudioSave::SetAudio(MusicType::sound);
  Spawn(scene);
  EXPECT_LT(Listen(0.5).Peak(), kSilent) << "cues saved as off are never heard";
  EXPECT_FALSE(WasLogged("音效"));
}

TEST_F(AudioManagerTest, ACueWithNoPlayerIsIgnoredAndOneWithNoSourceIsLogged) {
  AudioManager::OpenAudio(AudioType::mix_cut);
  EXPECT_FALSE(WasLogged("mix_cut"));

  // The list holds only bgm, so the player exists but has no source for mix_cut.
  Spawn(R"({"base": "Audio/Sounds", "components": {"ZNTOOL::AudioManager": {"m_audioSource": ["bgm"]}}})");
  RunFrames();
  AudioManager::OpenPlay(AudioType::mix_cut, true);
  EXPECT_TRUE(WasLogged("列表没有mix_cut音效"));
}

}  // namespace
