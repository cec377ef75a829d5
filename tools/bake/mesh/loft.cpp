/*
 * Builds a mesh by welding the ring points, joining neighbouring rings with two triangles per quad
 * and, if asked, filling the end rings by cutting off ears. Every face is first wound by ring
 * order alone; a final vote against the supplied normals decides whether the whole mesh is
 * flipped. Sides and caps must therefore already agree with each other.
 */
#include "bake/mesh/loft.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

class Welder {
 public:
  Welder(Mesh& mesh, float size) : mesh(mesh), grain(size * 1e-5f) {}

  Corner Add(const RingPoint& point) {
    // Positions are rounded to a grid of a hundred-thousandth of the largest extent. Only the
    // position is shared: each corner keeps its own normal, which is what makes a crease possible.
    const glm::ivec3 cell = glm::round(point.position / grain);
    const auto [entry, added] = points.emplace(std::array{cell.x, cell.y, cell.z}, mesh.points.size());
    if (added) {
      mesh.points.push_back(point.position);
    }
    return {entry->second, point.normal};
  }

 private:
  Mesh& mesh;
  float grain;
  std::map<std::array<int, 3>, uint32_t> points;
};

void AddFace(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c) {
  // Where a ring shrinks to a pole, one triangle of each quad has two equal points and is dropped
  // here.
  if (a.point != b.point && b.point != c.point && c.point != a.point) {
    mesh.faces.push_back({a, b, c});
  }
}

/// How good a triangle the corner at `index` would give if it were cut off; negative if it cannot be.
float EarQuality(const Mesh& mesh, const std::vector<Corner>& ring, size_t index) {
  // Vec2 drops z, so the test works in the xy plane.
  const Vec2 a = mesh.At(ring[(index + ring.size() - 1) % ring.size()]);
  const Vec2 b = mesh.At(ring[index]);
  const Vec2 c = mesh.At(ring[(index + 1) % ring.size()]);
  const float area = Cross(b - a, c - a);
  if (area <= 0) {
    // The small offset keeps a corner with no area below zero, behind any proper ear.
    return area - 1e-12f;
  }
  for (const Corner& corner : ring) {
    const Vec2 p = mesh.At(corner);
    // Compared by position, so other corners that coincide with the ear's own do not block it.
    if (p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
        Cross(a - c, p - c) >= 0) {
      return -area;
    }
  }
  // Favours compact ears over slivers: a right angle with legs of 1 scores 1 / 2, and a nearly
  // flat corner scores close to 0.
  return area / glm::dot(c - a, c - a);
}

void Fill(Mesh& mesh, std::vector<Corner> ring, bool reversed) {
  const auto samePoint = [](const Corner& a, const Corner& b) { return a.point == b.point; };
  ring.erase(std::unique(ring.begin(), ring.end(), samePoint), ring.end());
  // A ring that shrank to a pole is down to one corner, which is its own front and back; it goes
  // too, and no cap is made.
  if (samePoint(ring.front(), ring.back())) {
    ring.pop_back();
  }
  while (ring.size() >= 3) {
    std::vector<float> quality;
    for (size_t i = 0; i < ring.size(); ++i) {
      quality.push_back(EarQuality(mesh, ring, i));
    }
    // Some corner is taken even if all qualities are negative, so the ring shrinks each time and
    // the loop ends.
    const size_t ear = std::ranges::max_element(quality) - quality.begin();
    const Corner& before = ring[(ear + ring.size() - 1) % ring.size()];
    const Corner& after = ring[(ear + 1) % ring.size()];
    AddFace(mesh, reversed ? after : before, ring[ear], reversed ? before : after);
    ring.erase(ring.begin() + ear);
  }
}

void TurnOutward(Mesh& mesh) {
  float agreement = 0;
  for (const Face& face : mesh.faces) {
    // AreaNormal is not of unit length, so large faces count for more in the vote.
    agreement += glm::dot(mesh.AreaNormal(face), face[0].normal + face[1].normal + face[2].normal);
  }
  if (agreement < 0) {
    mesh.Flip();
  }
}

}  // namespace

Mesh Loft(const std::vector<Ring>& rings, bool capped) {
  Box bounds;
  for (const Ring& ring : rings) {
    for (const RingPoint& point : ring) {
      bounds.Add(point.position);
    }
  }
  Mesh mesh;
  Welder welder(mesh, Largest(bounds.Size()));
  std::vector<std::vector<Corner>> rows;
  for (const Ring& ring : rings) {
    rows.emplace_back();
    for (const RingPoint& point : ring) {
      rows.back().push_back(welder.Add(point));
    }
  }
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    for (size_t i = 0; i < rows[row].size(); ++i) {
      const size_t next = (i + 1) % rows[row].size();
      AddFace(mesh, rows[row][i], rows[row][next], rows[row + 1][next]);
      AddFace(mesh, rows[row][i], rows[row + 1][next], rows[row + 1][i]);
    }
  }
  if (capped) {
    Fill(mesh, rows.front(), true);
    Fill(mesh, rows.back(), false);
  }
  TurnOutward(mesh);
  return mesh;
}

int CircleSegments(float radius, float tolerance) {
  // A chord of n segments strays by about radius * pi² / (2 * n²), solved here for n. Radius 1 and
  // tolerance 0.005 give 32 + 4 = 36.
  return std::min(128, 4 + static_cast<int>(std::ceil(kPi * std::sqrt(radius / (2 * tolerance)))));
}

}  // namespace bake
