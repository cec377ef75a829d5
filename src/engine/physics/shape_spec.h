#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/maths.h"

class Mesh;

enum class Axis { X, Y, Z };

/// The shape of a 3D collider, at its object's world scale.
struct ShapeSpec {
  enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

  Kind kind = Kind::Box;
  /// From the object's origin, along its axes.
  Vec3 center;
  /// A box's half size. A sphere's or capsule's radius in x, and half the capsule's straight part in y.
  /// A mesh's scale.
  Vec3 size;
  Axis axis = Axis::Y;
  std::shared_ptr<Mesh> mesh;
  uint32_t meshRevision = 0;

  bool operator==(const ShapeSpec&) const = default;
};
