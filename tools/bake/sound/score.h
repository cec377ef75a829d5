#pragma once

#include "bake/recipe/value.h"

namespace bake {

/// Times are in steps.
struct Note {
  float start = 0;
  float length = 1;
  float hertz = 440;
  float gain = 1;
};

struct Score {
  std::vector<Note> notes;
  float steps = 0;
};

/// Reads a line such as "C5 E5 - . | C4+G4:2 A4! x?", or a list of lines that follow each other.
Score ReadScore(const Value& lines);

/// A note by name, such as "F#4", or a frequency.
float ReadPitch(const Value& value);

}  // namespace bake
