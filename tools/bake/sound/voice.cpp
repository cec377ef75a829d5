/*
 * Renders a voice recipe to a signal. RenderVoice either mixes the renderings of its inner voices
 * or has PlayNotes sound the notes that Arrange lays out, and then adds the effects, so an outer
 * voice's echo and reverb cover the sum of its inner voices. Note times stay in beats until
 * PlayNotes multiplies them by the seconds of a beat. One Dice is handed down by reference through
 * all of it.
 */
#include "bake/sound/voice.h"

#include "bake/sound/effects.h"
#include "bake/sound/instrument.h"
#include "bake/sound/score.h"

namespace bake {
namespace {

/// How far each note may stray at random, in beats, semitones and its share of loudness.
struct Scatter {
  float time = 0;
  float pitch = 0;
  float gain = 0;
};

Scatter ReadScatter(const Value& voice) {
  const Value* scatter = voice.Find("scatter");
  if (!scatter) {
    return {};
  }
  return {scatter->Within("time", 0, 60, 0), scatter->Within("pitch", 0, 36, 0),
          scatter->Within("gain", 0, 1, 0)};
}

Score ReadNotes(const Value& voice) {
  if (const Value* lines = voice.Find("notes")) {
    return ReadScore(*lines);
  }
  // Without "notes" the score is a single note that takes one step, at 440 hertz unless "note"
  // gives a pitch.
  const Value* pitch = voice.Find("note");
  return {{{.hertz = pitch ? ReadPitch(*pitch) : 440}}, 1};
}

/// The notes of all the repeats, with their times in beats.
std::vector<Note> Arrange(const Value& voice, const Timing& timing, Dice& dice) {
  const Score score = ReadNotes(voice);
  const float step = voice.Positive("step", 0.25f);
  const float every = voice.Positive("every", score.steps * step);
  const float start = voice.Within("at", 0, kFar, 0);
  // A lone note without "every" does not fill the loop; it plays once.
  const bool fillsLoop = timing.loop > 0 && every > 0 && (voice.Find("notes") || voice.Find("every"));
  // The small subtraction keeps a rounding error from adding a round: 4.0001 still gives 4, while
  // 2.5 gives 3.
  const int filling = fillsLoop ? std::ceil(timing.loop / every - 1e-3f) : 1;
  const int repeats = voice.Whole("repeat", 1, 2000, filling);
  // With a loop of 16 beats and 3 beats a round, 6 rounds make 18, so this fails. An explicit
  // "repeat" skips the check.
  if (voice.Find("notes") && fillsLoop && !voice.Find("repeat") &&
      std::abs(filling * every - timing.loop) > 0.01f) {
    voice["notes"].Fail("last " + std::to_string(every) + " beats, which does not go into the loop evenly");
  }
  const float transpose = voice.Within("transpose", -48, 48, 0);
  const float rise = voice.Within("rise", -24, 24, 0);
  const float fade = voice.Within("fade", 0, 2, 1);
  const Scatter scatter = ReadScatter(voice);
  std::vector<Note> notes;
  for (int round = 0; round < repeats; ++round) {
    for (Note note : score.notes) {
      note.start = start + round * every + note.start * step + dice.Between(0, scatter.time);
      note.length *= step;
      // Twelve semitones double the frequency, and the rise adds up by round: a rise of 3 puts the
      // third round 6 semitones up.
      note.hertz *= std::exp2((transpose + round * rise + dice.Between(-scatter.pitch, scatter.pitch)) / 12);
      note.gain *= std::pow(fade, round) * dice.Between(1 - scatter.gain, 1);
      notes.push_back(note);
    }
  }
  return notes;
}

Signal PlayNotes(const Value& voice, const Timing& timing, Dice& dice) {
  const Instrument instrument = ReadInstrument(voice);
  // A struck note rings on past its place in the score.
  const float fixedLength = voice.Positive("length", instrument.decay);
  Signal signal;
  for (const Note& note : Arrange(voice, timing, dice)) {
    // The fixed length is in seconds, the note's own in beats.
    const float length = fixedLength > 0 ? fixedLength : note.length * timing.beat;
    if (note.start * timing.beat + length > kLongestSound) {
      voice.Fail("goes on for more than three minutes");
    }
    MixInto(signal, instrument.Play(note.hertz, length, dice), SamplesIn(note.start * timing.beat),
            note.gain);
  }
  return signal;
}

void AddEffects(const Value& voice, const Timing& timing, Signal& signal) {
  // The echo comes before the reverb, so the repeats reverberate too.
  if (const Value* echo = voice.Find("echo")) {
    const std::vector<Value>& settings = echo->Items(2);
    AddEcho(signal, settings[0].Within(0.001f, 4) * timing.beat, settings[1].Within(0.01f, 0.9f));
  }
  if (const Value* reverb = voice.Find("reverb")) {
    AddReverb(signal, reverb->Within(0, 2), voice.Within("room", 0.1f, 10, 1.2f));
  }
}

}  // namespace

Signal RenderVoice(const Value& voice, const Timing& timing, Dice& dice) {
  Signal signal;
  if (const Value* voices = voice.Find("voices")) {
    for (const Value& inner : voices->Items(1)) {
      MixInto(signal, RenderVoice(inner, timing, dice), 0, inner.Within("gain", 0, 100, 1));
    }
  } else {
    signal = PlayNotes(voice, timing, dice);
  }
  AddEffects(voice, timing, signal);
  return signal;
}

}  // namespace bake
