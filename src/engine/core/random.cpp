/*
 * Derives repeatable numbers, points and rotations from one 64-bit state. Draws advance that
 * state, so adding or reordering calls changes what later callers get.
 */
#include "engine/core/random.h"

uint64_t RandomStream::Next() {
  // SplitMix64. The standard distributions would give other numbers with another library.
  state += 0x9E3779B97F4A7C15;
  uint64_t bits = state;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  // The top 24 bits are as many as a float holds exactly, and dividing by their largest value
  // makes 1 reachable.
  return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

float RandomStream::Float(float low, float high) {
  return LerpUnclamped(low, high, Value());
}

int RandomStream::Int(int low, int end) {
  // Widened so that the full range of int cannot overflow. Crossed bounds count downwards: Int(5,
  // 2) gives 5, 4 or 3.
  const int64_t span = int64_t{end} - low;
  if (span == 0) {
    return low;
  }
  const auto steps = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + steps : low - steps);
}

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Float(0, 2 * kPi);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so an even height spreads points evenly.
  const float height = Float(-1, 1);
  const float angle = Float(0, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
  const Quat aim = FromToRotation(kForward, OnUnitSphere());
  return aim * AngleAxis(Float(0, 360), kForward);
}

RandomStream& Random() {
  static RandomStream stream;
  return stream;
}
