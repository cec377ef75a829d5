#pragma once

#include <cstdint>

#include "engine/core/maths.h"

/// A repeatable stream of random numbers, the same with every compiler.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  /// From 0 to 1.
  float Value();
  /// From `low` to `high`, both included.
  float Float(float low, float high);
  /// From `low` up to but not including `end`; `low` when the two are equal.
  int Int(int low, int end);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  uint64_t Next();

  uint64_t state;
};

/// The stream that game logic draws from: `Random().Int(0, count)`. The application seeds it.
RandomStream& Random();
