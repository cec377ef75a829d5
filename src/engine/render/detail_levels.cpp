#include "engine/render/detail_levels.h"

#include <meshoptimizer.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/side_by_side.h"
#include "engine/render/mesh.h"

namespace {

/// The ratio between the errors of neighbouring levels.
constexpr float kStep = 1.5f;

/// Cuts `triangles`, which starts with room for as many indexes as the range, to those that remain. The
/// edges of crisp paint survive, since the vertices along them are doubled. It only reads the mesh.
void Simplify(const Mesh& mesh, Mesh::IndexRange range, int power, std::vector<uint32_t>& triangles) {
  if (range.count == 0) {
    triangles.clear();
    return;
  }
  const float error = std::pow(kStep, static_cast<float>(power));
  const float* points = &mesh.Vertices().front().x;
  const size_t pointCount = mesh.Vertices().size();
  const float size = meshopt_simplifyScale(points, pointCount, sizeof(Vec3));
  triangles.resize(meshopt_simplify(triangles.data(), &mesh.Triangles()[range.first], range.count, points,
                                    pointCount, sizeof(Vec3), 0, error / size, 0, nullptr));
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

/// The level made of the triangles that simplifying kept.
MeshData LevelOf(const Mesh& mesh, std::vector<uint32_t> triangles) {
  triangles.shrink_to_fit();
  return triangles.empty() ? MeshData{} : Extract(mesh.Data(), std::move(triangles));
}

}  // namespace

DetailLevels::DetailLevels() = default;

DetailLevels::~DetailLevels() = default;

DetailLevels::Key DetailLevels::KeyOf(int subMesh, float error) {
  return {subMesh, static_cast<int>(std::floor(std::log(error) / std::log(kStep)))};
}

const Mesh& DetailLevels::Within(const Mesh& mesh, int subMesh, float error) {
  const Key key = KeyOf(subMesh, error);
  std::unique_ptr<Mesh>& level = levels[key];
  if (!level) {
    const Mesh::IndexRange range = mesh.SubMesh(subMesh);
    std::vector<uint32_t> triangles(range.count);
    Simplify(mesh, range, key.second, triangles);
    level = std::make_unique<Mesh>(LevelOf(mesh, std::move(triangles)));
  }
  return *level;
}

void DetailLevels::MakeTogether(std::span<const Wanted> wanted) {
  struct Job {
    DetailLevels* levels;
    const Mesh* mesh;
    Key key;
    Mesh::IndexRange range;
    std::vector<uint32_t> triangles;
  };
  std::vector<Job> jobs;
  std::set<std::pair<DetailLevels*, Key>> planned;
  for (const Wanted& one : wanted) {
    DetailLevels* const levels = one.mesh->detailLevels.get();
    if (levels == nullptr || !std::isnormal(one.error)) {
      continue;
    }
    const Key key = KeyOf(one.subMesh, one.error);
    if (!levels->levels.contains(key) && planned.insert({levels, key}).second) {
      const Mesh::IndexRange range = one.mesh->SubMesh(one.subMesh);
      jobs.push_back({levels, one.mesh, key, range, std::vector<uint32_t>(range.count)});
    }
  }
  // The threads only simplify. What the levels keep is allocated here, on the calling thread, so that the
  // allocator's memory is not broken up between threads; and each mesh takes a revision of its own.
  RunSideBySide(jobs.size(), [&jobs](size_t index) {
    Job& job = jobs[index];
    Simplify(*job.mesh, job.range, job.key.second, job.triangles);
  });
  for (Job& job : jobs) {
    job.levels->levels[job.key] = std::make_unique<Mesh>(LevelOf(*job.mesh, std::move(job.triangles)));
  }
}
