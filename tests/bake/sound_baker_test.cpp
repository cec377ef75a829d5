/*
 * Bakes sound recipes to WAV files and tests the samples themselves: pitch by counting waves,
 * loudness by the highest peak, and loops by comparing one round with two.
 */
#include <cstring>

#include "bake/sound/signal.h"
#include "bake/workshop.h"

namespace bake {
namespace {

class SoundBakerTest : public Workshop {
 protected:
  std::vector<int16_t> Samples(const std::string& recipe) {
    // The samples follow a 44-byte header and are 16 bits each, hence the division by 2.
    constexpr size_t kHeaderSize = 44;
    const std::string name = "sound" + std::to_string(++count);
    Put(name + ".sound.json", recipe);
    Bake();
    const std::string wav = ReadFile(Output(name + ".wav"));
    std::vector<int16_t> samples((wav.size() - kHeaderSize) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderSize, 2 * samples.size());
    return samples;
  }

 private:
  int count = 0;
};

TEST_F(SoundBakerTest, NotesSoundAtTheirPitchAndTime) {
  // A beat at tempo 120 lasts half a second. A4 sounds from 0 to 0.5, the dot is silent until 1,
  // and the dash holds Bb5 until 2, so 1.7 falls in the held part.
  const std::vector<int16_t> samples = Samples(R"({"tempo": 120, "step": 1, "notes": "A4 . Bb5 -"})");
  const auto hertzAt = [&](double seconds) {
    int rises = 0;
    for (size_t i = SamplesIn(seconds); i < SamplesIn(seconds + 0.25); ++i) {
      rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    }
    // The window is a quarter of a second, so 110 rises mean 440 Hz.
    return rises * 4;
  };
  EXPECT_NEAR(hertzAt(0.1), 440, 4);
  EXPECT_EQ(hertzAt(0.6), 0);
  EXPECT_NEAR(hertzAt(1.7), 932, 5);
}

TEST_F(SoundBakerTest, EffectsPeakAtTheirVolumeAndStartAndEndInSilence) {
  for (const std::string voice :
       {R"("wave": "square", "attack": 0, "release": 0, "lowpass": [4000, 200])",
        R"("wave": "noise", "bandpass": [300, 18000], "resonance": 30)",
        R"("wave": "bell", "fm": [1.4, 3, 0], "glide": 12, "echo": [0.1, 0.5], "reverb": 1)"}) {
    const std::vector<int16_t> samples = Samples(R"({"volume": 0.5, )" + voice + "}");
    // Half of the full 16-bit scale of 32768 is 16384.
    EXPECT_NEAR(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 16384, 2) << voice;
    EXPECT_LT(std::abs(samples[0]) + std::abs(samples[1]) + std::abs(samples.back()), 60) << voice;
  }
}

TEST_F(SoundBakerTest, ALoopIsExactlyWhatPlayingOnWouldSoundLike) {
  const std::string tune = R"("wave": "bell", "step": 0.25, "notes": "C4 E4 G4 C5", "reverb": 0.5})";
  const std::vector<int16_t> once = Samples(R"({"loop": 1, )" + tune);
  const std::vector<int16_t> twice = Samples(R"({"loop": 2, )" + tune);
  ASSERT_EQ(once.size(), SamplesIn(1));
  for (size_t i = 0; i < twice.size(); ++i) {
    // Each round of the longer loop must equal the single one, echoes of the round before
    // included.
    ASSERT_NEAR(twice[i], once[i % once.size()], 2) << i;
  }
  // The last notes ring on across the seam, and the wave takes no step there.
  const size_t last = once.size() - 1;
  EXPECT_GT(
      *std::max_element(once.begin(), once.begin() + 40) - *std::min_element(once.begin(), once.begin() + 40),
      1000);
  // Carries the line through the last two samples one step further, where the first sample should
  // lie.
  EXPECT_NEAR(once[0], 2 * once[last] - once[last - 1], 200);
}

}  // namespace
}  // namespace bake
