/*
 * Plays generated tones through audio sources and measures what comes out of the mix. Each tone
 * has a frequency of its own, so the amplitude at that frequency tells whether one source is heard
 * among several. Listen advances the sound by a number of seconds and returns the recording, so
 * the durations in a test add up to a timeline that has to match the lengths of the clips. A
 * mixer, pausing, music, position and damaged files are covered as well.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "support/audio_test.h"

namespace {

// The wide space between the two limits keeps a sound that is merely quieter from passing as
// either heard or silent.
constexpr float kHeard = 0.1f;
constexpr float kUnheard = 0.005f;

std::shared_ptr<AudioClip> Tone(float hertz, float seconds) {
  constexpr int kRate = 44100;
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    // The peak of 12000 is about 0.37 of the 16-bit range.
    samples[i] = static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * hertz * i / kRate));
  }
  return std::make_shared<AudioClip>(std::move(samples), kRate);
}

// Every call creates a new object, so sources never share a clip or a setting. The sound is set up
// but not started.
Ref<AudioSource> MakeSource(float hertz, float seconds, AudioBus bus = AudioBus::Sound) {
  const Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
  source->clip = Tone(hertz, seconds);
  source->bus = bus;
  return source;
}

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, VolumeAndPitchReachASoundThatIsPlaying) {
  // At 400 hertz, 0.1 seconds hold exactly 40 waves, so the loop joins without a jump that would
  // disturb the measurement.
  const Ref<AudioSource> source = MakeSource(400, 0.1f);
  source->loop = true;
  source->Play();
  const float full = Listen(0.5).AmplitudeAt(400);
  EXPECT_GT(full, kHeard);

  source->volume = 0.5f;
  source->pitch = 2;
  // Pitch 2 moves the tone from 400 to 800 hertz. Both changes are made after Play, so they have
  // to reach the voice that is already running.
  EXPECT_NEAR(Listen(0.5).AmplitudeAt(800), full / 2, 0.01);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAStopEndsThemAllWithoutAClick) {
  const Ref<AudioSource> source = MakeSource(95, 2);
  source->Play();
  Listen(0.1);
  source->PlayOnce(Tone(205, 2));
  const Recording both = Listen(0.2);
  EXPECT_GT(both.AmplitudeAt(95), kHeard);
  EXPECT_GT(both.AmplitudeAt(205), kHeard);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  Recording across = Listen(0.15);
  // The last sample before the stop is put in front, so that the step from one recording to the
  // next is measured too. A sound cut off at once would show there as a jump larger than the
  // tones' own steps.
  across.left.insert(across.left.begin(), both.left.back());
  EXPECT_LT(across.LargestStep(), both.LargestStep() * 1.2f);
  EXPECT_LT(Listen(0.1).Peak(), kUnheard);
}

TEST_F(AudioSourceTest, OneShotsTogetherAddUpUnlessSoonerThanTheGap) {
  const Ref<AudioSource> alone = MakeSource(400, 0.5f);
  alone->PlayOnce(alone->clip);
  const float single = Listen(0.2).AmplitudeAt(400);
  // The clip lasts 0.5 seconds and 0.2 have been heard, so this lets it run out before the next
  // measurement.
  Listen(0.5);
  // Three shots are fired at the same moment. Without a gap they add up to three times the
  // amplitude, and with a gap of 0.05 seconds only the first is heard.
  for (const auto& [gap, heard] : {std::pair{0.0f, 3}, {0.05f, 1}}) {
    const Ref<AudioSource> source =
        Spawn(R"({"components": {"AudioSource": {"oneShotGap": )" + ToText(gap) + "}}}")->Get<AudioSource>();
    for (int i = 0; i < 3; ++i) {
      source->PlayOnce(alone->clip);
    }
    EXPECT_NEAR(Listen(0.2).AmplitudeAt(400), heard * single, 0.05f * single) << gap;
    Listen(0.5);
  }
}

TEST_F(AudioSourceTest, EndsOnTimeWithOrWithoutADeviceWhateverTheTimeScale) {
  Clock::SetTimeScale(0);
  // The pass without a device has to come last, because the output is closed and not opened again.
  for (const bool hasDevice : {true, false}) {
    if (!hasDevice) {
      AudioOutput::Close();
    }
    const Ref<AudioSource> source = MakeSource(400, 1);
    source->pitch = 2;
    source->Play();
    // At pitch 2 the clip of 1 second lasts 0.5, so the source still plays at 0.45 and has ended
    // at 0.55, although the clock's time scale is 0.
    Listen(0.45);
    EXPECT_TRUE(source->IsPlaying()) << hasDevice;
    Listen(0.1);
    EXPECT_FALSE(source->IsPlaying()) << hasDevice;
  }
}

TEST_F(AudioSourceTest, APauseHoldsSoundsInSilenceAndTheyStillCountAsPlaying) {
  const Ref<AudioSource> early = MakeSource(400, 0.5f);
  const Ref<AudioSource> late = MakeSource(700, 0.5f);
  early->Play();
  Listen(0.1);
  AudioOutput::SetPaused(true);
  // Started during the pause, this one must wait in silence and be heard only once the pause is
  // lifted.
  late->Play();
  // Gives what was sounding time to die away. With the second that follows, the pause outlasts
  // both clips, so they can only still be playing if the pause holds their positions.
  Listen(0.1);
  EXPECT_LT(Listen(1).Peak(), kUnheard);
  EXPECT_TRUE(early->IsPlaying());
  EXPECT_TRUE(late->IsPlaying());

  AudioOutput::SetPaused(false);
  const Recording resumed = Listen(0.2);
  EXPECT_GT(resumed.AmplitudeAt(400), kHeard);
  EXPECT_GT(resumed.AmplitudeAt(700), kHeard);
}

TEST_F(AudioSourceTest, AMixerSetsEachBusOfTheSourcesThatPlayThroughItAlone) {
  const Ref<AudioMixer> mixer =
      Spawn(R"({"components": {"AudioMixer": {"musicParameter": "M", "soundParameter": "S"}}})")
          ->Get<AudioMixer>();
  const Ref<AudioSource> music = MakeSource(400, 1, AudioBus::Music);
  const Ref<AudioSource> sound = MakeSource(700, 1);
  music->output = mixer;
  sound->output = mixer;
  // The third source has no mixer as its output and serves as the control that must stay
  // unchanged.
  for (const Ref<AudioSource>& source : {music, sound, MakeSource(1000, 1)}) {
    source->Play();
  }
  const Recording before = Listen(0.2);
  mixer->SetDecibels("M", -80);
  mixer->SetDecibels("S", -6);

  const Recording mix = Listen(0.5);
  EXPECT_LT(mix.AmplitudeAt(400), kUnheard);
  // A change of -6 decibels is a factor of 10^(-6/20), about 0.5, and -80 is a factor of 0.0001,
  // which counts as silence.
  EXPECT_NEAR(mix.AmplitudeAt(700), before.AmplitudeAt(700) / 2, 0.01);
  EXPECT_NEAR(mix.AmplitudeAt(1000), before.AmplitudeAt(1000), 0.01);
  EXPECT_NEAR(mixer->Decibels("S"), -6, 1e-3);
  EXPECT_THROW(mixer->SetDecibels("Other", 0), EngineFault);
}

TEST_F(AudioSourceTest, ANewTrackReplacesTheOldAndRepeats) {
  MakeSource(400, 5, AudioBus::Music)->Play();
  Listen(0.1);
  const Ref<AudioSource> second = MakeSource(700, 0.1f, AudioBus::Music);
  // The clip lasts 0.1 seconds and loop is not set, so hearing it after 0.3 seconds shows that a
  // track on the music bus repeats by itself, even from PlayOnce.
  second->PlayOnce(second->clip);
  Listen(0.2);

  const Recording mix = Listen(0.5);
  EXPECT_LT(mix.AmplitudeAt(400), kUnheard);
  EXPECT_GT(mix.AmplitudeAt(700), kHeard);
}

TEST_F(AudioSourceTest, ASoundInSpaceComesFromItsSideAndEndsWithItsObject) {
  Spawn(R"({"components": {"Camera": {"isMain": true}}})");
  const Ref<AudioSource> source = MakeSource(400, 2);
  source->spatialBlend = 1;
  source->Owner()->SetPosition({-5, 0, 1});
  source->Play();
  Recording mix = Listen(0.2);
  const float leftLevel = mix.Level();
  // With the channels exchanged, the same measurement gives the level of the other side.
  std::swap(mix.left, mix.right);
  EXPECT_GT(leftLevel, 3 * mix.Level());

  // The clip runs for 2 seconds and only 0.2 have passed, so silence can only come from the
  // object's end.
  Destroy(source->Owner());
  Listen(0.15);
  EXPECT_LT(Listen(0.1).Peak(), kUnheard);
}

TEST_F(AudioSourceTest, ADamagedFileIsAContentError) {
  WriteContent("sounds/Broken.wav", "RIFF, but no more");
  EXPECT_THROW(AudioClip::Load("Broken"), ContentError);
}

}  // namespace
