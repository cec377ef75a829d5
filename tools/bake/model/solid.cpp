/*
 * Makes a solid's painted mesh, either with its own tessellator or from its field through a
 * surface net that is kept for later calls.
 */
#include "bake/model/solid.h"

#include "bake/mesh/edge_splitter.h"

namespace bake {
namespace {

float ChooseCell(const Solid& solid, float modelSize) {
  const float size = Largest(solid.field.bounds.Size());
  const float forSize = glm::clamp(modelSize / 140, size / 72, size / 20);
  // With model size 2.8, size 1 and thinnest 0.01, the cell goes from 0.02 down to 0.006, then up
  // to the floor of 1/150, about 0.0067.
  const float automatic = std::max(std::min(forSize, 0.6f * solid.field.thinnest), size / 150);
  return solid.cell > 0 ? std::max(solid.cell, size / 300) : automatic;
}

}  // namespace

Mesh Solid::Build(float tolerance, float modelSize) {
  // The error of a curve falls with the square of its segments, so detail 2 needs a quarter of the
  // tolerance.
  tolerance /= style.detail * style.detail;
  if (!tessellate && !net) {
    // Later calls reuse this net, so only the first call's modelSize counts.
    net = std::make_shared<SurfaceNet>(field, ChooseCell(*this, modelSize));
  }
  Mesh mesh = tessellate ? tessellate(tolerance) : net->Simplified(tolerance);
  if (style.faceted) {
    mesh.Facet();
  }
  Refine(mesh, [&](const Face& face) { return LongestEdge(mesh, face) > style.grid; });
  // The base coat follows the refining, so that corners made by splitting get it too, and precedes
  // the layers that paint over it.
  for (Face& face : mesh.faces) {
    for (Corner& corner : face) {
      corner.coat = style.coat;
    }
  }
  for (const Layer& layer : layers) {
    Paint(mesh, layer, tolerance);
  }
  return mesh;
}

}  // namespace bake
