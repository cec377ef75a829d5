#include "bake/mesh/surface_net.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <bit>
#include <set>

namespace bake {
namespace {

constexpr int kBlock = 4;
// The simplifier measures a mean error, which runs well below the largest.
constexpr float kMeanErrorShare = 0.6f;

glm::ivec3 CornerOffset(int corner) {
  return {corner & 1, corner >> 1 & 1, corner >> 2};
}

template <class Visit>
void ForEachNode(glm::ivec3 first, glm::ivec3 end, int step, Visit visit) {
  for (int z = first.z; z < end.z; z += step) {
    for (int y = first.y; y < end.y; y += step) {
      for (int x = first.x; x < end.x; x += step) {
        visit(glm::ivec3(x, y, z));
      }
    }
  }
}

/// The corners of `inside` that can be reached from `start` along the cube's edges, as bits.
unsigned ConnectedCorners(unsigned inside, int start) {
  unsigned reached = 1u << start;
  for (unsigned before = 0; before != reached;) {
    before = reached;
    for (int corner = 0; corner < 8; ++corner) {
      if (reached >> corner & 1) {
        reached |= inside & (1u << (corner ^ 1) | 1u << (corner ^ 2) | 1u << (corner ^ 4));
      }
    }
  }
  return reached;
}

/// Drops the back-to-back pairs of triangles that are left where a thin feature collapsed.
void RemoveFins(std::vector<Face>& faces) {
  const auto key = [](uint32_t a, uint32_t b, uint32_t c) {
    return std::min({std::array{a, b, c}, std::array{b, c, a}, std::array{c, a, b}});
  };
  std::set<std::array<uint32_t, 3>> present;
  for (const Face& face : faces) {
    present.insert(key(face[0].point, face[1].point, face[2].point));
  }
  std::erase_if(faces, [&](const Face& face) {
    return present.contains(key(face[0].point, face[2].point, face[1].point));
  });
}

}  // namespace

SurfaceNet::SurfaceNet(Field source, float cell) : field(std::move(source)), cell(cell) {
  // An odd count about the centre keeps a symmetrical shape symmetrical.
  const glm::ivec3 half = glm::ivec3(field.bounds.Size() / (2 * cell)) + 3;
  size = half * 2 + 1;
  origin = field.bounds.Centre() - Vec3(half) * cell;
  Sample();
  ForEachNode(glm::ivec3(0), size - 1, 1, [&](glm::ivec3 node) {
    for (int axis = 0; axis < 3; ++axis) {
      Connect(node, axis);
    }
  });
  samples = std::vector<float>();
  pointOfSheet.clear();
}

void SurfaceNet::Sample() {
  samples.assign(size_t(size.x) * size.y * size.z, cell);
  // The outermost nodes stay outside, which closes the surface whatever the field does there.
  ForEachNode(glm::ivec3(1), size - 1, kBlock, [&](glm::ivec3 first) { SampleBlock(first); });
}

void SurfaceNet::SampleBlock(glm::ivec3 first) {
  const float middle = field.distance(Position(Vec3(first) + (kBlock - 1) / 2.0f));
  const bool isFarFromSurface = std::abs(middle) > 1.5f * kBlock * cell;
  ForEachNode(first, glm::min(first + kBlock, size - 1), 1, [&](glm::ivec3 node) {
    samples[Index(node)] = isFarFromSurface ? middle : field.distance(Position(node));
  });
}

void SurfaceNet::Connect(glm::ivec3 node, int axis) {
  const glm::ivec3 next = node + CornerOffset(1 << axis);
  const bool startsInside = samples[Index(node)] < 0;
  if (startsInside == (samples[Index(next)] < 0)) {
    return;
  }
  const glm::ivec3 u = CornerOffset(1 << (axis + 1) % 3);
  const glm::ivec3 v = CornerOffset(1 << (axis + 2) % 3);
  const glm::ivec3 inside = startsInside ? node : next;
  std::array quad = {PointIn(node - u - v, inside), PointIn(node - v, inside), PointIn(node, inside),
                     PointIn(node - u, inside)};
  if (!startsInside) {
    std::ranges::reverse(quad);
  }
  if (glm::distance(points[quad[0]], points[quad[2]]) > glm::distance(points[quad[1]], points[quad[3]])) {
    std::rotate(quad.begin(), quad.begin() + 1, quad.end());
  }
  indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

// A cube has one point for each separate sheet of the surface in it, so that sheets never pinch together.
uint32_t SurfaceNet::PointIn(glm::ivec3 cube, glm::ivec3 insideNode) {
  std::array<float, 8> values;
  unsigned inside = 0;
  for (int corner = 0; corner < 8; ++corner) {
    values[corner] = samples[Index(cube + CornerOffset(corner))];
    inside |= unsigned(values[corner] < 0) << corner;
  }
  const glm::ivec3 start = insideNode - cube;
  const unsigned sheet = ConnectedCorners(inside, start.x + 2 * start.y + 4 * start.z);
  const auto [entry, added] = pointOfSheet.emplace(Index(cube) * 8 + std::countr_zero(sheet), points.size());
  if (!added) {
    return entry->second;
  }
  Vec4 sum;
  for (int corner = 0; corner < 8; ++corner) {
    for (const int other : {corner ^ 1, corner ^ 2, corner ^ 4}) {
      if (sheet >> corner & 1 && values[other] >= 0) {
        const float t = values[corner] / (values[corner] - values[other]);
        sum += Vec4(glm::mix(Vec3(CornerOffset(corner)), Vec3(CornerOffset(other)), t), 1);
      }
    }
  }
  points.push_back(Settle(Position(Vec3(cube) + Vec3(sum) / sum.w)));
  return entry->second;
}

Vec3 SurfaceNet::Settle(Vec3 point) const {
  const float offset = glm::clamp(field.distance(point), -0.4f * cell, 0.4f * cell);
  return point - field.Normal(point, 0.25f * cell) * offset;
}

Mesh SurfaceNet::Simplified(float tolerance) const {
  Mesh mesh;
  if (indices.empty()) {
    return mesh;
  }
  const float scale = meshopt_simplifyScale(&points[0].x, points.size(), sizeof(Vec3));
  const float error = std::min(kMeanErrorShare * tolerance, 0.3f * field.thinnest) / scale;
  constexpr size_t kFewestIndices = size_t{3} * 24;
  std::vector<uint32_t> kept(indices.size());
  kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &points[0].x, points.size(),
                               sizeof(Vec3), kFewestIndices, error, 0, nullptr));

  std::unordered_map<uint32_t, Corner> corners;
  mesh.faces.resize(kept.size() / 3);
  for (size_t i = 0; i < kept.size(); ++i) {
    const auto [entry, added] = corners.try_emplace(kept[i]);
    if (added) {
      entry->second = {uint32_t(mesh.points.size()), field.Normal(points[kept[i]], 0.5f * cell)};
      mesh.points.push_back(points[kept[i]]);
    }
    mesh.faces[i / 3][i % 3] = entry->second;
  }
  RemoveFins(mesh.faces);
  SharpenCreases(mesh);
  return mesh;
}

// A point on a sharp edge has a normal that suits neither side, and would smear it across a large
// flat face. Such a corner takes the normal from a little way into its own face.
void SurfaceNet::SharpenCreases(Mesh& mesh) const {
  constexpr float kAgreement = 0.85f;
  constexpr float kFlat = 0.98f;
  for (Face& face : mesh.faces) {
    const Vec3 facing = Unit(mesh.AreaNormal(face));
    const Vec3 middle = (mesh.At(face[0]) + mesh.At(face[1]) + mesh.At(face[2])) / 3.0f;
    for (Corner& corner : face) {
      const Vec3 inward = middle - mesh.At(corner);
      if (glm::dot(corner.normal, facing) < kAgreement && glm::length(inward) > 2 * cell) {
        const Vec3 inner = field.Normal(mesh.At(corner) + Unit(inward) * 2.0f * cell, 0.25f * cell);
        corner.normal = glm::dot(inner, facing) > kFlat ? inner : corner.normal;
      }
    }
  }
}

}  // namespace bake
