#pragma once

class Fields;

/// How the frictions of two touching surfaces make one. When their rules differ the later one here holds.
enum class FrictionCombine { Average, Minimum, Multiply, Maximum };

/// How a collider's surface grips and bounces.
struct PhysicsMaterial {
  float friction = 0.6f;
  FrictionCombine frictionCombine = FrictionCombine::Average;
  /// From 0 to 1. Two surfaces bounce by the mean of theirs.
  float bounce = 0;

  void Describe(Fields& fields);
  float FrictionWith(const PhysicsMaterial& other) const;
  float BounceWith(const PhysicsMaterial& other) const { return (bounce + other.bounce) / 2; }

  bool operator==(const PhysicsMaterial&) const = default;
};
