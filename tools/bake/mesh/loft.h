#pragma once

#include "bake/mesh/mesh.h"

namespace bake {

struct RingPoint {
  Vec3 position;
  Vec3 normal;
};

using Ring = std::vector<RingPoint>;

/// Skins a run of closed rings of equal length. Points that coincide are welded, so a ring may
/// shrink to a pole, and a point or ring may be given twice to make a crease. With `capped`, the first and
/// last rings, which must lie flat in z and run anticlockwise, are filled.
Mesh Loft(const std::vector<Ring>& rings, bool capped = false);

/// How many chords draw a circle to within `tolerance`. Small circles get a few extra.
int CircleSegments(float radius, float tolerance);

}  // namespace bake
