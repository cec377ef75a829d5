#pragma once

#include <vector>

#include "engine/assets/field_types.h"

/// Colours blended evenly between stops; white with none. In content: a list of [time, colour].
struct ColorGradient {
  struct Stop {
    float time = 0;
    Color color;
  };

  Color Evaluate(float time) const;

  /// In order of time.
  std::vector<Stop> stops;
};

template <>
struct FieldTraits<ColorGradient> {
  static void Read(ColorGradient& gradient, const Json& json, FieldReader& reader);
};
