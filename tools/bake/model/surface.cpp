/*
 * Gathers the meshes of a part into one vertex and index buffer for each material. MakeSurfaces
 * appends every face as three separate corners, working out occlusion, normals and texture
 * coordinates on the way, and merges equal corners once all the solids are in.
 */
#include "bake/model/surface.h"

#include <meshoptimizer.h>

#include <algorithm>

namespace bake {
namespace {

Vec2 Map(Mapping mapping, const Box& bounds, Vec3 point, Vec3 faceMiddle) {
  const Vec3 share = (point - bounds.low) / glm::max(bounds.Size(), 1e-6f);
  if (mapping != Mapping::Around) {
    return {share.x, 1 - (mapping == Mapping::Top ? share.z : share.y)};
  }
  // The front is at 0.5 and the seam at the back. For a face whose middle is at 0.98, a corner at
  // 0.01 becomes 1.01, so u can leave the range 0 to 1.
  const auto turn = [&](Vec3 p) {
    return 0.5f + std::atan2(p.x - bounds.Centre().x, bounds.Centre().z - p.z) / kTau;
  };
  // A face on the seam takes all its corners from one side.
  return {turn(point) + std::round(turn(faceMiddle) - turn(point)), 1 - share.y};
}

void Append(const Solid& solid, const Mesh& mesh, Vec3 pivot, const Occlusion& occlusion, Surface& surface) {
  const Style& style = solid.style;
  const std::vector<Vec3> outlines = mesh.PointNormals();
  std::vector<float> openness(mesh.points.size(), 1);
  // Occlusion is worked out once for each point, not for each corner. For "Unlit" the loop never
  // runs and every point stays fully open.
  for (size_t i = 0; i < openness.size() && style.material != "Unlit"; ++i) {
    openness[i] = std::max(0.0f, 1 - style.occlusion * occlusion.At(mesh.points[i], outlines[i]));
  }
  for (const Face& face : mesh.faces) {
    const Vec3 middle = (mesh.At(face[0]) + mesh.At(face[1]) + mesh.At(face[2])) / 3.0f;
    for (const Corner& corner : face) {
      Vertex vertex = {mesh.At(corner) - pivot, corner.normal,
                       Vec4(corner.coat.color, openness[corner.point]), corner.coat.channels,
                       outlines[corner.point]};
      // A face without area can leave a zero normal, so it gets one that points up.
      if (vertex.normal == Vec3(0)) {
        vertex.normal = Vec3(0, 1, 0);
      }
      if (style.mapping != Mapping::None) {
        // The bounds are in the space of the model, so this takes the point before the pivot is
        // subtracted.
        vertex.uv = Map(style.mapping, solid.field.bounds, mesh.At(corner), middle);
        surface.hasUvs = true;
      }
      surface.hasChannels |= vertex.channels != Vec4(0);
      // Below 0.999, unit normals differ by more than about 2.6 degrees.
      surface.hasCreases |= glm::dot(vertex.normal, vertex.outline) < 0.999f;
      surface.vertices.push_back(vertex);
    }
  }
}

void ShareVertices(Surface& surface) {
  const std::vector<Vertex> corners = std::move(surface.vertices);
  std::vector<uint32_t>& indices = surface.indices;
  indices.resize(corners.size());
  // Without input indices, the remap table is itself the index buffer. Vertices merge only if all
  // their bytes match, so a plain cube goes from 36 corners to 24 vertices, as its normals differ
  // at the edges.
  surface.vertices.resize(meshopt_generateVertexRemap(indices.data(), nullptr, corners.size(), corners.data(),
                                                      corners.size(), sizeof(Vertex)));
  meshopt_remapVertexBuffer(surface.vertices.data(), corners.data(), corners.size(), sizeof(Vertex),
                            indices.data());
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), surface.vertices.size());
}

}  // namespace

std::vector<Surface> MakeSurfaces(const Part& part, const Occlusion& occlusion) {
  std::vector<Surface> surfaces;
  for (size_t i = 0; i < part.solids.size(); ++i) {
    const std::string& material = part.solids[i].style.material;
    auto surface = std::ranges::find(surfaces, material, &Surface::material);
    if (surface == surfaces.end()) {
      // Inserting at the end keeps the materials in the order of their first use.
      surface = surfaces.insert(surface, {material});
    }
    Append(part.solids[i], part.meshes[i], part.pivot, occlusion, *surface);
  }
  // Waits until all solids are in, because sharing replaces the corner list and numbers the
  // indices from 0.
  for (Surface& surface : surfaces) {
    ShareVertices(surface);
  }
  return surfaces;
}

}  // namespace bake
