/*
 * Checks the pooled player of named sounds and music. Each sound is played by a child of the
 * manager's object, which takes the name of the sound and is deactivated when it ends, so the
 * tests can read the state of the pool from its children. Names are looked up in lists of clips,
 * and the sound and music switches in PlayerData decide whether a request makes any noise.
 */
#include "foundation/audio/sound_manager.h"

#include "app/game_types.h"
#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "foundation/save/player_data.h"
#include "support/audio_test.h"

namespace {

constexpr float kSilent = 0.001f;

class SoundManagerTest : public AudioTest {
 protected:
  SoundManagerTest() { RegisterGameTypes(); }

  static Ref<SceneObject> Pool() { return SoundManager::Instance()->Owner(); }
};

TEST_F(SoundManagerTest, EveryNamedSoundIsHeardAndFreesItsSource) {
  for (const std::string name : SoundNames::allIds) {
    // The list of names can hold an empty entry, which stands for no sound.
    if (!name.empty()) {
      SoundManager::PlaySound(name);
      // 1.6 s is long enough for the sound to end, so the next name finds child 0 free again.
      const float peak = Listen(1.6).Peak();
      EXPECT_GT(peak, 0.1f) << name;
      EXPECT_LT(peak, 0.7f) << name;
      EXPECT_EQ(Pool()->Child(0)->Name(), name) << "the first free source is taken";
      EXPECT_FALSE(Pool()->Child(0)->IsActive()) << name;
    }
  }
}

TEST_F(SoundManagerTest, ThePoolGrowsForOverlappingSoundsAndNamesIgnoreCase) {
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 11; ++i) {
      SoundManager::PlaySound("menuclick");
    }
    Listen(0.5);
    // Eleven requests in one frame need eleven sources. The second round must find them free
    // again; otherwise the count would pass 11.
    EXPECT_EQ(Pool()->ChildCount(), 11);
  }
}

TEST_F(SoundManagerTest, ALoopPlaysUntilStoppedWithinItsClipsLimits) {
  const Ref<AudioSourceCtrl> loop = SoundManager::PlayLooping(SoundNames::Bounce, 0.5f, 7);
  // The pitch of 7 asked for is cut to the clip's limit of 1.5, while the volume of 0.5 is within
  // bounds and stays.
  EXPECT_EQ(loop->Get<AudioSource>()->pitch, 1.5f);
  EXPECT_EQ(loop->Get<AudioSource>()->volume, 0.5f);
  Listen(2);
  EXPECT_GT(Listen(0.5).Peak(), 0.05f);

  loop->StopSound();
  Listen(0.2);
  EXPECT_LT(Listen(0.2).Peak(), kSilent);
}

TEST_F(SoundManagerTest, PlaysNothingThatIsUnknownOrSwitchedOff) {
  SoundManager::PlaySound("Nope");
  SoundManager::PlayMusic("Nope");
  EXPECT_TRUE(WasLogged("No clipData with name Nope"));
  EXPECT_TRUE(WasLogged("No musicData with name Nope"));
  // Unknown music logs this second message as well as the one about its name.
  EXPECT_TRUE(WasLogged("No audioclip in musicData: "));

  PlayerData::SetSoundEnabled(false);
  PlayerData::SetMusicEnabled(false);
  SoundManager::PlaySound(SoundNames::PopupOpen);
  SoundManager::PlayMusic(MusicNames::MainTrack);
  // With sound switched off there is no source to control, so callers get an empty reference.
  EXPECT_FALSE(SoundManager::PlayLooping("Stirring"));
  EXPECT_LT(Listen(0.3).Peak(), kSilent);
}

}  // namespace
