#pragma once

#include "bake/mesh/field.h"
#include "bake/mesh/mesh.h"

namespace bake {

/// One application of paint.
struct Layer {
  /// Where it goes; everywhere if empty.
  Distance region;
  std::function<Coat(Vec3)> ink;
  /// The width over which its edge fades. At 0 the mesh is cut along the edge, which keeps it crisp.
  float soft = 0;
  float opacity = 1;
};

/// Paints a mesh, adding the triangles that it takes to follow the paint to within `tolerance`.
void Paint(Mesh& mesh, const Layer& layer, float tolerance);

}  // namespace bake
