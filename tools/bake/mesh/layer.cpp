#include "bake/mesh/layer.h"

#include <algorithm>

#include "bake/mesh/edge_splitter.h"

namespace bake {
namespace {

/// Applies one layer to one mesh.
class Painter {
 public:
  Painter(Mesh& mesh, const Layer& layer, float tolerance) : mesh(mesh), layer(layer), tolerance(tolerance) {}

  void Paint() {
    if (IsCrisp()) {
      Refine(mesh, [&](const Face& face) { return MissesEdge(face); });
    }
    Refine(mesh, [&](const Face& face) { return MissesShading(face); });
    if (IsCrisp()) {
      CutAlongEdge();
    }
    for (Face& face : mesh.faces) {
      if (Covers(face)) {
        for (Corner& corner : face) {
          const Vec3 point = mesh.At(corner);
          corner.coat = Mix(corner.coat, layer.ink(point), Coverage(point) * layer.opacity);
        }
      }
    }
  }

 private:
  bool IsCrisp() const { return layer.region && layer.soft == 0; }

  /// The distance from a corner to the edge of the paint. Corners very near the edge count as on it,
  /// which saves slivers.
  float Side(const Corner& corner) {
    while (sides.size() < mesh.points.size()) {
      const float distance = layer.region(mesh.points[sides.size()]);
      sides.push_back(std::abs(distance) < 0.15f * tolerance ? 0 : distance);
    }
    return sides[corner.point];
  }

  Vec3 Sides(const Face& face) { return {Side(face[0]), Side(face[1]), Side(face[2])}; }

  Vec3 PointIn(const Face& face, Vec3 weights) const {
    return mesh.At(face[0]) * weights.x + mesh.At(face[1]) * weights.y + mesh.At(face[2]) * weights.z;
  }

  /// How far along a line between corners on opposite sides the edge of the paint lies.
  float Crossing(const Corner& from, const Corner& to) {
    Vec2 range(0, 1);
    for (int step = 0; step < 12; ++step) {
      const float middle = (range.x + range.y) / 2;
      const bool inside = layer.region(glm::mix(mesh.At(from), mesh.At(to), middle)) < 0;
      range[inside == (Side(from) < 0) ? 0 : 1] = middle;
    }
    return (range.x + range.y) / 2;
  }

  /// Corner values whose linear blend is zero exactly where CutAlongEdge would cut the face.
  Vec3 PlannedSides(const Face& face) {
    Vec3 planned = glm::sign(Sides(face));
    const float majority = planned.x + planned.y + planned.z > 0 ? 1 : -1;
    for (int lone = 0; lone < 3; ++lone) {
      for (int other = 0; other < 3; ++other) {
        if (planned[lone] == -majority && planned[other] == majority) {
          const float t = Crossing(face[lone], face[other]);
          planned[other] *= (1 - t) / t;
        }
      }
    }
    return planned;
  }

  template <class Test>
  static bool AnySample(int steps, Test test) {
    for (int u = 0; u <= steps; ++u) {
      for (int v = 0; u + v <= steps; ++v) {
        if (test(Vec3(u, v, steps - u - v) / float(steps))) {
          return true;
        }
      }
    }
    return false;
  }

  /// Whether one straight cut would leave some of the face on the wrong side of the paint's edge.
  bool MissesEdge(const Face& face) {
    const float length = LongestEdge(mesh, face);
    if (length < 3 * tolerance || Largest(glm::abs(Sides(face))) > 1.2f * length) {
      return false;
    }
    const Vec3 planned = PlannedSides(face);
    if (planned == Vec3(0)) {
      return false;
    }
    return Strays(face, planned, glm::mat3(1), length);
  }

  /// Searches a patch of a face, given by its corners' weights, ever more finely where the edge is near.
  bool Strays(const Face& face, Vec3 planned, const glm::mat3& patch, float size) const {
    const Vec3 middle = patch * Vec3(1 / 3.0f);
    const float actual = layer.region(PointIn(face, middle));
    if (std::abs(actual) > 0.5f * tolerance && actual * glm::dot(planned, middle) <= 0) {
      return true;
    }
    if (size < 1.5f * tolerance || std::abs(actual) > size) {
      return false;
    }
    const Vec3 a = (patch[1] + patch[2]) / 2.0f;
    const Vec3 b = (patch[2] + patch[0]) / 2.0f;
    const Vec3 c = (patch[0] + patch[1]) / 2.0f;
    const glm::mat3 quarters[] = {{patch[0], c, b}, {c, patch[1], a}, {b, a, patch[2]}, {a, b, c}};
    return std::ranges::any_of(
        quarters, [&](const glm::mat3& quarter) { return Strays(face, planned, quarter, size / 2); });
  }

  void CutAlongEdge() {
    EdgeSplitter splitter(mesh);
    for (const Face& face : mesh.faces) {
      for (int i = 0; i < 3; ++i) {
        const Corner& from = face[i];
        const Corner& to = face[(i + 1) % 3];
        if (Side(from) * Side(to) < 0 && !splitter.IsMarked(from.point, to.point)) {
          splitter.Mark(from.point, to.point, Crossing(from, to));
          sides.push_back(0);
        }
      }
    }
    splitter.Split();
  }

  bool Covers(const Face& face) {
    if (!IsCrisp()) {
      return true;
    }
    const Vec3 corners = Sides(face);
    const float sum = corners.x + corners.y + corners.z;
    return sum == 0 ? layer.region(PointIn(face, Vec3(1 / 3.0f))) < 0 : sum < 0;
  }

  float Coverage(Vec3 point) const {
    if (!layer.region || IsCrisp()) {
      return 1;
    }
    return 1 - glm::smoothstep(-layer.soft / 2, layer.soft / 2, layer.region(point));
  }

  Vec4 Shade(Vec3 point) const { return Vec4(layer.ink(point).color, 1) * Coverage(point); }

  /// Whether blending between the corners would visibly miss a gradient or a soft edge.
  bool MissesShading(const Face& face) {
    constexpr float kVisibleError = 0.1f;
    const float length = LongestEdge(mesh, face);
    if (length < 10 * tolerance || (layer.region && Largest(Sides(face)) > 1.2f * length + layer.soft)) {
      return false;
    }
    const glm::mat3x4 corners(Shade(mesh.At(face[0])), Shade(mesh.At(face[1])), Shade(mesh.At(face[2])));
    const int steps = layer.soft > 0 ? std::clamp(int(length / (8 * tolerance)), 4, 24) : 3;
    return AnySample(steps, [&](Vec3 weights) {
      const Vec4 error = glm::abs(Shade(PointIn(face, weights)) - corners * weights) * layer.opacity;
      return std::max(Largest(error), error.w) > kVisibleError;
    });
  }

  Mesh& mesh;
  const Layer& layer;
  float tolerance;
  std::vector<float> sides;
};

}  // namespace

void Paint(Mesh& mesh, const Layer& layer, float tolerance) {
  Painter(mesh, layer, tolerance).Paint();
}

}  // namespace bake
