/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic that
 * follows their tangents. The searches rely on keys being sorted by time, which the constructor
 * and AddKey maintain. AddKey also resets the tangents around the new key through SmoothTangents.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/lists.h"

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::vector<Key> unsortedKeys) : keys(std::move(unsortedKeys)) {
  // Stable, so keys that share a time keep their given order: the first ends the piece before, the
  // last starts the piece after, and the curve jumps between them.
  std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) {
    return 0;
  }
  // The first key strictly later than the time, so the span below is never 0, even among keys that
  // share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) {
    return keys.front().value;
  }
  if (next == keys.end()) {
    return keys.back().value;
  }
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  const float blend = t * t * (3 - 2 * t);
  // The tangents' share, which is 0 at both keys. From (0, 0) to (2, 10) at time 0.5, the blend
  // alone gives 1.5625; with both tangents 5 this adds 0.9375, making the 2.5 of a straight line.
  const float lean = span * t * rest * (from.outTangent * rest - next->inTangent * t);
  return from.value + (next->value - from.value) * blend + lean;
}

int Curve::AddKey(float time, float value) {
  const auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
  if (place != keys.end() && place->time == time) {
    return -1;
  }
  // Taken before the insertion, which invalidates the iterator.
  const int index = static_cast<int>(place - keys.begin());
  keys.insert(place, {time, value, 0, 0});
  // This replaces the neighbours' own tangents too. Beyond either end SmoothTangents does nothing,
  // and a lone key stays flat.
  for (int near = index - 1; near <= index + 1; ++near) {
    SmoothTangents(near, 0);
  }
  return index;
}

void Curve::SmoothTangents(int index, float weight) {
  if (!HasIndex(keys, index) || keys.size() < 2) {
    return;
  }
  // An end key has only one side, which serves for both.
  const int before = std::max(index, 1);
  const int after = std::min(index, Count(keys) - 2);
  const float arriving = Slope(keys[before - 1], keys[before]);
  const float leaving = Slope(keys[after], keys[after + 1]);
  // With 4 arriving and 0 leaving, a weight of 0 gives 2 and a weight of 0.5 gives 3.
  const float tangent = (arriving * (1 + weight) + leaving * (1 - weight)) / 2;
  keys[index].inTangent = tangent;
  keys[index].outTangent = tangent;
}
