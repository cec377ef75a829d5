/*
 * Splits marked edges in two steps. Marking appends the new points to the mesh at once but leaves
 * its faces alone; Split then rebuilds the face list, looking up each edge by its two point
 * indices. Both faces at an edge therefore find the same point, whichever way round they run.
 */
#include "bake/mesh/edge_splitter.h"

#include <algorithm>

namespace bake {
namespace {

std::array<float, 3> EdgeLengths(const Mesh& mesh, const Face& face) {
  const Vec3 a = mesh.At(face[0]);
  const Vec3 b = mesh.At(face[1]);
  const Vec3 c = mesh.At(face[2]);
  return {glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)};
}

}  // namespace

float LongestEdge(const Mesh& mesh, const Face& face) {
  return std::ranges::max(EdgeLengths(mesh, face));
}

void EdgeSplitter::Mark(uint32_t from, uint32_t to, float t) {
  // The index is taken before the point is pushed, and only a first mark pushes one. Mark(7, 3,
  // 0.25) stores 0.75, the share measured from point 3.
  if (splits.emplace(Key(from, to), NewPoint{uint32_t(mesh.points.size()), from < to ? t : 1 - t}).second) {
    mesh.points.push_back(glm::mix(mesh.points[from], mesh.points[to], t));
  }
}

void EdgeSplitter::MarkLongestEdge(const Face& face) {
  const std::array<float, 3> lengths = EdgeLengths(mesh, face);
  const size_t edge = std::ranges::max_element(lengths) - lengths.begin();
  Mark(face[edge].point, face[(edge + 1) % 3].point, 0.5f);
}

std::optional<Corner> EdgeSplitter::CornerOn(const Corner& from, const Corner& to) const {
  if (from.point > to.point) {
    // Swapped to match how `t` is stored. Normal and coat are still blended from this face's own
    // corners, so creases survive.
    return CornerOn(to, from);
  }
  const auto split = splits.find(Key(from.point, to.point));
  if (split == splits.end()) {
    return std::nullopt;
  }
  const auto [point, t] = split->second;
  return Corner{point, Unit(glm::mix(from.normal, to.normal, t)), Mix(from.coat, to.coat, t)};
}

// Cutting to the opposite corner, longest edge first, leaves an edge between any two new points of a face.
void EdgeSplitter::Divide(const Face& face, std::vector<Face>& result) const {
  const std::array<float, 3> lengths = EdgeLengths(mesh, face);
  std::optional<Corner> middle;
  int edge = 0;
  for (int i = 0; i < 3; ++i) {
    const std::optional<Corner> candidate = CornerOn(face[i], face[(i + 1) % 3]);
    if (candidate && (!middle || lengths[i] > lengths[edge])) {
      middle = candidate;
      edge = i;
    }
  }
  if (!middle) {
    result.push_back(face);
    return;
  }
  // Both halves keep the winding. The recursion ends because edges to a new point are never
  // marked, so each half has fewer marked edges left.
  Divide({face[edge], *middle, face[(edge + 2) % 3]}, result);
  Divide({*middle, face[(edge + 1) % 3], face[(edge + 2) % 3]}, result);
}

bool EdgeSplitter::Split() {
  if (splits.empty()) {
    return false;
  }
  std::vector<Face> faces;
  // In a closed mesh each marked edge adds one face on either side, hence two per split.
  faces.reserve(mesh.faces.size() + 2 * splits.size());
  for (const Face& face : mesh.faces) {
    Divide(face, faces);
  }
  mesh.faces = std::move(faces);
  return true;
}

}  // namespace bake
