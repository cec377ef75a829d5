#pragma once

#include <optional>
#include <unordered_map>

#include "bake/mesh/mesh.h"

namespace bake {

/// Adds points on edges and divides the faces on both sides alike, so that a closed mesh stays closed.
class EdgeSplitter {
 public:
  explicit EdgeSplitter(Mesh& mesh) : mesh(mesh) {}

  bool IsMarked(uint32_t from, uint32_t to) const { return splits.contains(Key(from, to)); }
  /// Plans a point at `t` along an edge. An edge keeps the first point that it is given.
  void Mark(uint32_t from, uint32_t to, float t);
  void MarkLongestEdge(const Face& face);
  /// Divides the faces; false if nothing was marked.
  bool Split();

 private:
  struct NewPoint {
    uint32_t point;
    /// Measured from the end with the lower index.
    float t;
  };

  static uint64_t Key(uint32_t a, uint32_t b) { return uint64_t(std::min(a, b)) << 32 | std::max(a, b); }
  std::optional<Corner> CornerOn(const Corner& from, const Corner& to) const;
  void Divide(const Face& face, std::vector<Face>& result) const;

  Mesh& mesh;
  std::unordered_map<uint64_t, NewPoint> splits;
};

float LongestEdge(const Mesh& mesh, const Face& face);

/// Halves faces, again and again, until `isTooCoarse` holds for none of them.
template <class Test>
void Refine(Mesh& mesh, Test isTooCoarse) {
  constexpr int kMostPasses = 16;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    EdgeSplitter splitter(mesh);
    for (const Face& face : mesh.faces) {
      if (isTooCoarse(face)) {
        splitter.MarkLongestEdge(face);
      }
    }
    if (!splitter.Split()) {
      return;
    }
  }
}

}  // namespace bake
