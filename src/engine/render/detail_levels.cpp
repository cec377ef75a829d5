#include "engine/render/detail_levels.h"

#include <meshoptimizer.h>

#include <cmath>

#include "engine/render/mesh.h"

namespace {

/// The ratio between the errors of neighbouring levels.
constexpr float kStep = 1.5f;

/// The triangles that remain. The edges of crisp paint survive, since the vertices along them are doubled.
std::vector<uint32_t> Simplify(const Mesh& mesh, Mesh::IndexRange range, float error) {
  const float* points = &mesh.Vertices().front().x;
  const size_t pointCount = mesh.Vertices().size();
  const float size = meshopt_simplifyScale(points, pointCount, sizeof(Vec3));
  std::vector<uint32_t> triangles(range.count);
  triangles.resize(meshopt_simplify(triangles.data(), &mesh.Triangles()[range.first], range.count, points,
                                    pointCount, sizeof(Vec3), 0, error / size, 0, nullptr));
  triangles.shrink_to_fit();
  return triangles;
}

/// Those triangles of the mesh, with only the vertices that they use.
MeshData Extract(const MeshData& whole, std::vector<uint32_t> triangles) {
  std::vector<uint32_t> newPlaces(whole.vertices.size());
  const size_t kept = meshopt_optimizeVertexFetchRemap(newPlaces.data(), triangles.data(), triangles.size(),
                                                       whole.vertices.size());
  meshopt_remapIndexBuffer(triangles.data(), triangles.data(), triangles.size(), newPlaces.data());
  const auto used = [&]<class T>(const std::vector<T>& all) {
    std::vector<T> some(all.empty() ? 0 : kept);
    meshopt_remapVertexBuffer(some.data(), all.data(), all.size(), sizeof(T), newPlaces.data());
    return some;
  };
  return {.vertices = used(whole.vertices),
          .normals = used(whole.normals),
          .uvs = used(whole.uvs),
          .colors = used(whole.colors),
          .channels = used(whole.channels),
          .outlineNormals = used(whole.outlineNormals),
          .triangles = std::move(triangles)};
}

}  // namespace

DetailLevels::DetailLevels() = default;

DetailLevels::~DetailLevels() = default;

const Mesh& DetailLevels::Within(const Mesh& mesh, int subMesh, float error) {
  const auto power = static_cast<int>(std::floor(std::log(error) / std::log(kStep)));
  std::unique_ptr<Mesh>& level = levels[{subMesh, power}];
  if (!level) {
    const Mesh::IndexRange range = mesh.SubMesh(subMesh);
    const float levelError = std::pow(kStep, static_cast<float>(power));
    level = std::make_unique<Mesh>(range.count > 0 ? Extract(mesh.Data(), Simplify(mesh, range, levelError))
                                                   : MeshData{});
  }
  return *level;
}
