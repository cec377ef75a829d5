/*
 * A two-component vector whose second axis is z, with conversions to and from Vec2 and Vec3. A
 * Vec2's y stands for z, while a Vec3's y is dropped and comes back as 0, so (1, 5, 2) returns
 * from a round trip as (1, 0, 2).
 */
#pragma once

#include "engine/assets/fields.h"

/// A point of the ground plane. Arithmetic goes component by component.
struct Vector2z {
  Vector2z() = default;
  Vector2z(float x, float z) : x(x), z(z) {}
  // Explicit, like the next one, so that an axis is never renamed or dropped by a silent
  // conversion.
  explicit Vector2z(Vec2 v) : x(v.x), z(v.y) {}
  explicit Vector2z(Vec3 v) : x(v.x), z(v.z) {}

  static Vector2z zero() { return {}; }
  /// Clamps `val` to 0..1.
  static Vector2z Lerp(Vector2z a, Vector2z b, float val) {
    // The `::` is needed, since the member's own name hides the global function.
    return Vector2z(::Lerp(a.vector2(), b.vector2(), val));
  }

  void Describe(Fields& fields) {
    fields.Value("x", x);
    fields.Value("z", z);
  }

  Vec3 vector3() const { return {x, 0, z}; }
  void SetVector3(Vec3 value) { *this = Vector2z(value); }
  Vec2 vector2() const { return {x, z}; }
  void SetVector2(Vec2 value) { *this = Vector2z(value); }
  /// Another name for z.
  float y() const { return z; }
  void SetY(float value) { z = value; }

  Vector2z operator+(Vector2z other) const { return {x + other.x, z + other.z}; }
  Vector2z operator-(Vector2z other) const { return {x - other.x, z - other.z}; }
  Vector2z operator*(Vector2z other) const { return {x * other.x, z * other.z}; }
  Vector2z operator/(Vector2z other) const { return {x / other.x, z / other.z}; }

  float x = 0;
  float z = 0;
};
