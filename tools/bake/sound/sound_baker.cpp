/*
 * Bakes a voice recipe into a mono 16-bit WAV file. BakeSound reads the timing, volume and seed,
 * renders the voice, and then either folds its tail into the loop or trims it. Only then does it
 * take the peak, since both steps can change it, and scales the loudest sample to `volume`.
 */
#include "bake/sound/sound_baker.h"

#include <fmt/format.h>

#include "bake/recipe/recipe_loader.h"
#include "bake/sound/effects.h"
#include "bake/sound/voice.h"

namespace bake {
namespace {

std::string LittleEndian(uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) {
    // The cast keeps the low byte, so 44100 gives 44 and then AC in hex; a negative sample comes
    // out in two's complement.
    text += static_cast<char>(value >> 8 * i);
  }
  return text;
}

std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(body.size(), 4) + body;
}

std::string Wav(const Signal& signal, float gain) {
  constexpr int kPcm = 1;
  constexpr int kChannels = 1;
  constexpr int kSampleBytes = 2;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kSampleBytes, 4) +
                             LittleEndian(kSampleBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
  std::string samples;
  for (const float sample : signal) {
    // The gain must keep samples within 1, as larger ones would wrap round.
    samples += LittleEndian(std::lround(sample * gain * INT16_MAX), kSampleBytes);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

float DecibelsOfMean(const Signal& signal, float gain) {
  double energy = 0;
  for (const float sample : signal) {
    energy += sample * sample;
  }
  return 10 * std::log10(energy * gain * gain / signal.size());
}

}  // namespace

void BakeSound(Job& job) {
  RecipeLoader loader(job, ".voices.json");
  const Value recipe = loader.Load();
  Timing timing = {.beat = 60.0 / recipe.Within("tempo", 20, 600, 60)};
  // Counted in beats: at tempo 120 a beat is 0.5 s, so up to 360 fit; 0 means no loop.
  timing.loop = recipe.Within("loop", 0.01f, kLongestSound / timing.beat, 0);
  const float volume = recipe.Within("volume", 0.01f, 1, 0.7f);
  Dice dice(recipe.Whole("seed", 0, 1 << 20, 1));
  Signal signal = RenderVoice(recipe, timing, dice);
  recipe.RejectUnknownKeys();
  if (timing.loop > 0) {
    FoldIntoLoop(signal, SamplesIn(timing.loop * timing.beat));
  } else {
    TrimTail(signal);
  }
  const float gain = volume / PeakOf(signal);
  // A silent signal has a peak of 0, which makes the gain infinite.
  if (!std::isnormal(gain)) {
    recipe.Fail("makes no sound");
  }
  job.Write(Wav(signal, gain));
  job.note = fmt::format("{:.2f} s, mean level {:.0f} dB", float(signal.size()) / kSampleRate,
                         DecibelsOfMean(signal, gain));
}

}  // namespace bake
