#pragma once

#include <cmath>

#include "engine/render/mesh.h"

/// The area of the triangles that face `towards`, less that of those that face away.
inline float AreaFacing(const Mesh& mesh, Vec3 towards) {
  float area = 0;
  const std::vector<uint32_t>& indices = mesh.Triangles();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 a = mesh.Vertices().at(indices[i]);
    area +=
        Dot(Cross(mesh.Vertices().at(indices[i + 1]) - a, mesh.Vertices().at(indices[i + 2]) - a), towards) /
        2;
  }
  return area;
}

/// Whether every vertex lies within `reach` of the origin, which no NaN does.
inline bool StaysWithin(const Mesh& mesh, float reach) {
  return std::ranges::all_of(mesh.Vertices(), [reach](Vec3 vertex) { return Length(vertex) <= reach; }) &&
         std::ranges::all_of(mesh.Uvs(), [](Vec2 uv) { return std::isfinite(uv.x + uv.y); });
}
