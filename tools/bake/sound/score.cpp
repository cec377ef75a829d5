/*
 * Reads score text into notes timed in steps. ScoreReader walks nested lists down to single lines,
 * splits these at spaces and hands each word but the bar lines to ReadWord, which moves
 * `score.steps` on. Its state outlives a line, so a "-" can lengthen notes of the line before, and
 * bars are compared across lines. Errors go to Fail, and the code after it counts on that not
 * returning.
 */
#include "bake/sound/score.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <sstream>

namespace bake {
namespace {

std::optional<float> HertzOf(std::string_view name) {
  // The place in the string is the semitone above C, with blanks for the black keys. Bb3 is 11 - 1
  // - 12 - 9 = -11 semitones from A4, or 233 Hz.
  const size_t semitone =
      name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
  const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if (semitone == std::string_view::npos || (name.size() != 2 && !isAltered) || !std::isdigit(name.back())) {
    return std::nullopt;
  }
  const int alteration = isAltered ? (name[1] == '#' ? 1 : -1) : 0;
  const int fromA4 = int(semitone) + alteration + 12 * (name.back() - '4') - 9;
  return 440 * std::exp2(fromA4 / 12.0f);
}

class ScoreReader {
 public:
  Score score;

  void Read(const Value& lines, int depth) {
    constexpr int kDeepestPhrase = 16;
    // A phrase that leads back to itself would recurse without end; lists that are really nested
    // this deep fail too.
    if (depth == kDeepestPhrase) {
      lines.Fail("this phrase holds itself");
    }
    if (lines.Resolved().IsList()) {
      for (const Value& line : lines.Items()) {
        Read(line, depth + 1);
      }
      return;
    }
    const Value& line = lines.Resolved();
    barStart = score.steps;
    std::istringstream words(line.Text());
    for (std::string word; words >> word;) {
      if (word == "|") {
        EndBar(line);
      } else {
        ReadWord(word, line);
      }
    }
    // Until a bar has set a length, a line without bar lines is free; after that, what is left of
    // a line counts as a bar.
    if (barLength > 0) {
      EndBar(line);
    }
  }

 private:
  void EndBar(const Value& line) {
    const float length = score.steps - barStart;
    // An opening, closing or doubled bar line ends nothing.
    if (length == 0) {
      return;
    }
    ++bars;
    // The slack lets three steps of 0.333 pass for 1.
    if (barLength > 0 && std::abs(length - barLength) > 0.02f) {
      line.Fail(fmt::format("bar {} has {} steps, but the one before has {}", bars, length, barLength));
    }
    barLength = length;
    barStart = score.steps;
  }

  static float TakeLength(std::string_view& word, const Value& line) {
    const size_t colon = word.find(':');
    float length = 1;
    if (colon != std::string_view::npos) {
      const auto [end, error] = std::from_chars(word.begin() + colon + 1, word.end(), length);
      // The range is written as a negation so that NaN is refused as well.
      if (error != std::errc() || end != word.end() || !(length > 0 && length < 1000)) {
        line.Fail(fmt::format("\"{}\" needs a number of steps after the colon", word));
      }
      word = word.substr(0, colon);
    }
    return length;
  }

  void ReadWord(std::string_view word, const Value& line) {
    const float length = TakeLength(word, line);
    if (word == "-") {
      for (size_t i = sounding; i < score.notes.size(); ++i) {
        score.notes[i].length += length;
      }
    } else {
      // A rest also moves `sounding` to the end, so a "-" after it lengthens nothing but still
      // takes time.
      sounding = score.notes.size();
      if (word != ".") {
        AddChord(word, length, line);
      }
    }
    score.steps += length;
  }

  void AddChord(std::string_view word, float length, const Value& line) {
    const float gain = word.ends_with('!') ? 1.4f : word.ends_with('?') ? 0.55f : 1;
    word.remove_suffix(gain == 1 ? 0 : 1);
    do {
      const std::string_view name = word.substr(0, word.find('+'));
      const std::optional<float> hertz = HertzOf(name == "x" ? "A4" : name);
      if (!hertz) {
        line.Fail(fmt::format("\"{}\" is not a note like C5, F#4 or Bb3", name));
      }
      score.notes.push_back({score.steps, length, *hertz, gain});
      word.remove_prefix(std::min(name.size() + 1, word.size()));
    } while (!word.empty());
  }

  /// The first of the notes that a "-" would lengthen.
  size_t sounding = 0;
  int bars = 0;
  float barStart = 0;
  float barLength = 0;
};

}  // namespace

Score ReadScore(const Value& lines) {
  ScoreReader reader;
  reader.Read(lines, 0);
  return reader.score;
}

float ReadPitch(const Value& value) {
  const std::optional<float> hertz =
      value.Resolved().IsText() ? HertzOf(value.Resolved().Text()) : std::nullopt;
  return hertz ? *hertz : value.Within(10, 16000);
}

}  // namespace bake
