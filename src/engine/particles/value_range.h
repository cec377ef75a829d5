#pragma once

#include "engine/assets/field_types.h"
#include "engine/core/random.h"

/// A number that is drawn anew for each particle. In content: one number, or [low, high].
struct ValueRange {
  float Draw(RandomStream& random) const { return random.Float(low, high); }

  float low = 0;
  float high = 0;
};

template <>
struct FieldTraits<ValueRange> {
  static void Read(ValueRange& range, const Json& json, FieldReader& reader) {
    Vec2 ends(json.AsFloat());
    if (!json.IsNumber()) {
      FieldTraits<Vec2>::Read(ends, json, reader);
    }
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
  }
};
