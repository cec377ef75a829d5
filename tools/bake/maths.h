#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <numbers>
#include <random>

namespace bake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;
constexpr float kFar = 1e9f;

/// A vector of length one, or zero for a vector that has no direction.
template <class Vector>
Vector Unit(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-20f ? vector / length : Vector(0);
}

inline float Largest(Vec3 v) {
  return glm::max(v.x, glm::max(v.y, v.z));
}
inline float Smallest(Vec3 v) {
  return glm::min(v.x, glm::min(v.y, v.z));
}
inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
inline Vec3 Apply(const Mat4& matrix, Vec3 point) {
  return matrix * Vec4(point, 1);
}

/// Random numbers that are the same on every machine, which the standard distributions are not.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine(seed) {}

  float Between(float low, float high) { return glm::mix(low, high, (engine() >> 8) / float(1 << 24)); }
  Vec3 Between(Vec3 low, Vec3 high) {
    return {Between(low.x, high.x), Between(low.y, high.y), Between(low.z, high.z)};
  }

 private:
  std::mt19937 engine;
};

}  // namespace bake
