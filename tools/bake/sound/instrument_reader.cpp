/*
 * Turns a voice of the recipe into an Instrument. ReadTimbre picks a row of kTimbres, which
 * supplies the wave, partials and times, and the voice's own keys then override these one by one.
 * ReadModulation and ReadFilters add what the table does not cover; without their keys the
 * Instrument keeps its neutral defaults.
 */
#include "bake/sound/instrument.h"

namespace bake {
namespace {

using Wave = Instrument::Wave;

// Anything quicker is heard as a click.
constexpr float kQuickestAttack = 0.001f;
constexpr float kQuickestRelease = 0.005f;

// The rows of kTimbres fill these by position, so reordering the floats would swap decay, attack
// and release without an error.
struct Timbre {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order that reads best below.
  std::string_view name;
  Wave wave = Wave::Partials;
  std::vector<Partial> partials;
  float decay = 0;
  float attack = 0.004f;
  float release = 0.03f;
};

const Timbre kTimbres[] = {
    {"sine", Wave::Partials, {{1, 1}}},
    {"triangle", Wave::Partials, {{1, 0.85f}, {3, -0.094f}, {5, 0.034f}, {7, -0.017f}, {9, 0.01f}}},
    {"square", Wave::Square},
    {"saw", Wave::Saw},
    {"noise", Wave::Noise},
    {"bell",
     Wave::Partials,
     {{1, 0.7f}, {2, 0.25f, 2}, {2.76f, 0.22f, 4}, {5.4f, 0.1f, 9}, {8.93f, 0.04f, 18}},
     1.4f},
    {"musicbox", Wave::Partials, {{1, 0.85f}, {2, 0.1f, 3}, {3, 0.06f, 6}, {6.27f, 0.1f, 28}}, 1.6f, 0.002f},
    {"glass",
     Wave::Partials,
     {{1, 0.6f}, {2.32f, 0.3f, 5}, {4.25f, 0.18f, 11}, {6.63f, 0.08f, 20}},
     0.7f,
     0.001f},
    {"marimba", Wave::Partials, {{1, 0.85f}, {4, 0.25f, 22}, {9.9f, 0.06f, 70}}, 0.6f, 0.002f},
    {"pluck",
     Wave::Partials,
     {{1, 0.6f}, {2, 0.3f, 4}, {3, 0.17f, 9}, {4, 0.1f, 15}, {5, 0.06f, 24}, {6, 0.04f, 35}},
     0.9f,
     0.002f},
    {"wood",
     Wave::Partials,
     {{1, 0.7f}, {1.58f, 0.3f, 30}, {2.57f, 0.25f, 60}, {4.2f, 0.1f, 110}},
     0.11f,
     0.001f},
    {"metal",
     Wave::Partials,
     {{1, 0.4f}, {1.47f, 0.3f, 3}, {2.09f, 0.25f, 6}, {2.83f, 0.2f, 10}, {4.11f, 0.12f, 18}},
     0.45f,
     0.001f},
    {"flute", Wave::Partials, {{1, 0.85f}, {2, 0.18f}, {3, 0.07f, 2}, {4, 0.02f}}, 0, 0.04f, 0.1f},
    {"pad",
     Wave::Partials,
     {{1, 0.5f}, {1.003f, 0.25f}, {1.996f, 0.13f}, {2.004f, 0.1f}, {3, 0.04f}},
     0,
     0.35f,
     0.7f},
};

const Timbre& ReadTimbre(const Value& voice) {
  std::vector<std::string_view> names;
  for (const Timbre& timbre : kTimbres) {
    names.push_back(timbre.name);
  }
  const Value* wave = voice.Find("wave");
  // Choice yields a place in `names`, which serves as the row because both have the same order.
  return kTimbres[wave ? wave->Resolved().Choice(names) : 0];
}

Sweep ReadSweep(const Value& value, float low, float high) {
  if (!value.Resolved().IsList()) {
    return {{value.Within(low, high)}};
  }
  Sweep sweep;
  for (const Value& item : value.Items(1)) {
    sweep.values.push_back(item.Within(low, high));
  }
  return sweep;
}

std::vector<Partial> ReadPartials(const Value& list) {
  std::vector<Partial> partials;
  for (const Value& item : list.Items(1)) {
    const std::vector<float> numbers = item.Numbers(2, 3);
    // The gain may be negative, which flips the partial; a negative damping would make it grow, so
    // that is bounded at 0.
    partials.push_back(
        {item.Items()[0].Positive(), numbers[1], numbers.size() == 3 ? item.Items()[2].Within(0, kFar) : 0});
  }
  return partials;
}

void ReadFilters(const Value& voice, Instrument& instrument) {
  constexpr std::pair<std::string_view, Filter::Pass> kKeys[] = {
      {"lowpass", Filter::Pass::Low}, {"bandpass", Filter::Pass::Band}, {"highpass", Filter::Pass::High}};
  // Filters run in the order of this table, not the recipe's, and share one resonance.
  for (const auto& [key, pass] : kKeys) {
    if (const Value* value = voice.Find(key)) {
      Sweep sweep = ReadSweep(*value, 20, 20000);
      for (float& hertz : sweep.values) {
        // Interpolating logarithms makes a sweep from 200 to 800 Hz pass 400 halfway; the lower
        // bound of 20 keeps them finite.
        hertz = std::log(hertz);
      }
      instrument.filters.push_back({Filter(pass, voice.Within("resonance", 0.3f, 40, 0.707f)), sweep});
    }
  }
}

void ReadModulation(const Value& voice, Instrument& instrument) {
  if (const Value* envelope = voice.Find("envelope")) {
    instrument.envelope = ReadSweep(*envelope, 0, 1);
  }
  if (const Value* glide = voice.Find("glide")) {
    instrument.glide = ReadSweep(*glide, -60, 60);
    if (instrument.glide.values.size() == 1) {
      // A lone glide of 12 becomes 0 to 12, so the note slides up an octave instead of being
      // transposed throughout.
      instrument.glide.values.insert(instrument.glide.values.begin(), 0);
    }
  }
  if (const Value* vibrato = voice.Find("vibrato")) {
    instrument.vibrato = vibrato->Pair();
  }
  if (const Value* tremolo = voice.Find("tremolo")) {
    instrument.tremolo = tremolo->Pair();
  }
  if (const Value* fm = voice.Find("fm")) {
    const std::vector<float> numbers = fm->Numbers(2, 16);
    instrument.fmRatio = numbers.front();
    instrument.fmDepth.values.assign(numbers.begin() + 1, numbers.end());
  }
}

}  // namespace

Instrument ReadInstrument(const Value& voice) {
  const Timbre& timbre = ReadTimbre(voice);
  Instrument instrument = {.wave = timbre.wave, .partials = timbre.partials};
  // Oscillate uses partials for this wave alone, so the key is not looked up for the others.
  if (const Value* partials = timbre.wave == Wave::Partials ? voice.Find("partials") : nullptr) {
    instrument.partials = ReadPartials(*partials);
  }
  // An attack of 0 becomes 0.001, since the smoothstep in Loudness needs two distinct edges.
  instrument.attack = std::max(voice.Within("attack", 0, 30, timbre.attack), kQuickestAttack);
  instrument.decay = voice.Within("decay", 0, 30, timbre.decay);
  instrument.release = std::max(voice.Within("release", 0, 30, timbre.release), kQuickestRelease);
  ReadModulation(voice, instrument);
  ReadFilters(voice, instrument);
  return instrument;
}

}  // namespace bake
