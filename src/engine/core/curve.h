#pragma once

#include <vector>

/// A function of time through keys, as cubic pieces. It holds its end values beyond its ends, and is
/// 0 with no keys.
///
/// In content a curve is a list of keys, each [time, value] (smooth, and flat at the two ends) or
/// [time, value, inTangent, outTangent].
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> unsortedKeys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;

  /// Adds a key and smooths it and its neighbours. Gives its index, or -1 when the time is taken.
  int AddKey(float time, float value);
  /// Makes a key's tangents the blend of the slopes on its two sides: a weight of 0 is their mean,
  /// 1 the slope that arrives and -1 the slope that leaves.
  void SmoothTangents(int index, float weight);

  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};
