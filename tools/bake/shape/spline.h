#pragma once

#include <vector>

#include "bake/maths.h"

namespace bake {

/// The point at `t` on a smooth curve from `from` to `to`, which comes from `before` and goes on to
/// `after`. A neighbour that equals its end leaves that end free. Uneven spacing does not make it overshoot.
template <class Vector>
Vector SplinePoint(Vector before, Vector from, Vector to, Vector after, float t) {
  const Vector chord = to - from;
  const float length = glm::length(chord);
  const auto tangent = [&](Vector neighbourChord) {
    const Vector direction = Unit(Unit(neighbourChord) + Unit(chord));
    const float reach = std::min(length, 2.5f * glm::length(neighbourChord));
    // Lengthened as the turn sharpens, so that four points make a circle.
    return direction * reach * 2.0f / (1 + glm::dot(direction, Unit(chord)));
  };
  Vector start = before == from ? chord : tangent(from - before);
  Vector end = after == to ? chord : tangent(after - to);
  if (before == from) {
    start = 1.5f * chord - 0.5f * end;
  } else if (after == to) {
    end = 1.5f * chord - 0.5f * start;
  }
  const float rest = 1 - t;
  return from + chord * (t * t * (3 - 2 * t)) + start * (t * rest * rest) - end * (t * t * rest);
}

template <class Vector>
float DistanceToSegment(Vector point, Vector from, Vector to) {
  const Vector chord = to - from;
  const float t = glm::dot(point - from, chord) / std::max(glm::dot(chord, chord), 1e-20f);
  return glm::distance(point, from + chord * glm::clamp(t, 0.0f, 1.0f));
}

/// Appends the indices after `first`, up to `last`, that follow a line to within `tolerance`.
template <class Vector>
void ThinOut(const std::vector<Vector>& line, size_t first, size_t last, float tolerance,
             std::vector<size_t>& kept) {
  size_t worst = first;
  // However small, a bend keeps some of its roundness.
  float error = std::min(tolerance, 0.22f * glm::distance(line[first], line[last]));
  for (size_t i = first + 1; i < last; ++i) {
    const float distance = DistanceToSegment(line[i], line[first], line[last]);
    if (distance > error) {
      error = distance;
      worst = i;
    }
  }
  if (worst == first) {
    kept.push_back(last);
    return;
  }
  ThinOut(line, first, worst, tolerance, kept);
  ThinOut(line, worst, last, tolerance, kept);
}

}  // namespace bake
