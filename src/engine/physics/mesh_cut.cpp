/*
 * Splits a triangle mesh into the halves in front of and behind a plane and closes both with caps.
 * Each vertex gets a signed height, and Cutter then walks the triangles once: those on one side
 * are passed on whole, while crossing ones become three and leave a directed edge in the rim. Only
 * after the last triangle can the rim be chained into loops and filled. Points travel as places on
 * source edges, so that a half can blend every attribute when it takes the vertex.
 */
#include "engine/physics/mesh_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/physics/triangulation.h"

namespace {

/// The plane is shifted until no vertex is nearer than this, which spares every special case of a vertex,
/// an edge or a face that lies in it.
constexpr float kClearance = 1e-4f;

bool ComesBefore(Vec3 a, Vec3 b) {
  return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

/// A point on an edge of the source mesh. With `from` equal to `to` it is that vertex itself.
struct EdgePoint {
  uint32_t from = 0;
  uint32_t to = 0;
  float share = 0;

  template <class Value>
  Value Of(const std::vector<Value>& values) const {
    return values[from] + (values[to] - values[from]) * share;
  }
};

/// Collects the vertices and triangles of one half.
class HalfBuilder {
 public:
  explicit HalfBuilder(const MeshData& source) : source(source) {}

  void AddTriangle(EdgePoint a, EdgePoint b, EdgePoint c) {
    half.triangles.insert(half.triangles.end(), {SharedVertex(a), SharedVertex(b), SharedVertex(c)});
  }

  void StartSubMesh() { half.subMeshStarts.push_back(static_cast<uint32_t>(half.triangles.size())); }

  void AddCap(const std::vector<EdgePoint>& rim, const std::vector<std::array<int, 3>>& triangles,
              Vec3 normal, Color color) {
    // Cap triangles count from the rim's first point, so with 10 vertices present, corners 0, 2, 1
    // become 10, 12, 11. No sub-mesh is started, so the cap joins the last one.
    auto first = static_cast<uint32_t>(half.vertices.size());
    for (EdgePoint point : rim) {
      AddCapVertex(point, normal, color);
    }
    for (const auto& triangle : triangles) {
      for (int corner : triangle) {
        half.triangles.push_back(first + corner);
      }
    }
  }

  MeshData Take() { return std::move(half); }

 private:
  uint32_t SharedVertex(EdgePoint point) {
    // The new index is the vertex count before AddVertex appends, so the two must stay together.
    // Cap vertices bypass this map, which keeps their flat normal and color apart from the
    // surface's.
    auto [entry, isNew] = indexes.try_emplace({point.from, point.to}, half.vertices.size());
    if (isNew) {
      AddVertex(point);
    }
    return entry->second;
  }

  void AddVertex(EdgePoint point) {
    auto copy = [&](const auto& from, auto& to) {
      // An attribute that the source lacks stays empty in the half, and the others grow in step
      // with the vertices. Colors are filled in regardless, since a cap needs somewhere to put its
      // own.
      if (!from.empty()) {
        to.push_back(point.Of(from));
      }
    };
    copy(source.vertices, half.vertices);
    copy(source.normals, half.normals);
    copy(source.tangents, half.tangents);
    copy(source.uvs, half.uvs);
    copy(source.channels, half.channels);
    // A cap's flat normals would tear the outline, so it keeps growing the way the surface does.
    copy(source.outlineNormals.empty() ? source.normals : source.outlineNormals, half.outlineNormals);
    half.colors.push_back(source.colors.empty() ? kWhite : point.Of(source.colors));
  }

  void AddCapVertex(EdgePoint point, Vec3 normal, Color color) {
    AddVertex(point);
    half.colors.back() = color;
    if (!half.normals.empty()) {
      half.normals.back() = normal;
    }
    if (!half.channels.empty()) {
      half.channels.back() = Vec4(0);
    }
  }

  const MeshData& source;
  MeshData half;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> indexes;
};

/// The line along which the plane meets the surface. Its points are told apart by position alone, since a
/// mesh repeats its vertices wherever paint or shading has a seam.
class Rim {
 public:
  explicit Rim(const MeshData& source) : source(source) {}

  void AddEdge(EdgePoint from, EdgePoint to) {
    int start = IndexOf(from);
    int end = IndexOf(to);
    // Two points at one position have one index, and an edge between them would be a loop of its
    // own.
    if (start != end) {
      edges.emplace(start, end);
    }
  }

  const std::vector<EdgePoint>& Points() const { return points; }

  /// Triangles that fill the rim and face along `normal`.
  std::vector<std::array<int, 3>> Fill(Vec3 normal) {
    // The helper axis must not be nearly parallel to the normal, or the cross product would shrink
    // towards zero. Across, upward and normal form a right-handed set, so counterclockwise in the
    // flat points faces along the normal.
    Vec3 across =
        glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    Vec3 upward = glm::cross(normal, across);
    std::vector<Vec2> flat;
    for (EdgePoint point : points) {
      Vec3 position = point.Of(source.vertices);
      flat.emplace_back(glm::dot(position, across), glm::dot(position, upward));
    }
    return Triangulate(flat, TakeLoops());
  }

 private:
  int IndexOf(EdgePoint point) {
    Vec3 position = point.Of(source.vertices);
    // Positions are matched exactly, with no tolerance. This relies on Crossing giving identical
    // results for both triangles at an edge.
    auto [entry, isNew] = indexes.try_emplace({position.x, position.y, position.z}, points.size());
    if (isNew) {
      points.push_back(point);
    }
    return entry->second;
  }

  std::vector<PointLoop> TakeLoops() {
    std::vector<PointLoop> loops;
    while (!edges.empty()) {
      PointLoop& loop = loops.emplace_back();
      for (auto edge = edges.begin(); edge != edges.end();) {
        // Copied out, because erasing the edge invalidates the iterator. Edges 0-1, 1-2 and 2-0
        // give the loop 0, 1, 2; a chain also ends where no edge goes on. A point may start
        // several edges where the rim meets itself, hence the multimap.
        auto [start, end] = *edge;
        loop.push_back(start);
        edges.erase(edge);
        edge = end == loop.front() ? edges.end() : edges.find(end);
      }
    }
    return loops;
  }

  const MeshData& source;
  std::vector<EdgePoint> points;
  std::map<std::array<float, 3>, int> indexes;
  std::multimap<int, int> edges;
};

/// One cut of one mesh.
class Cutter {
 public:
  Cutter(const MeshData& source, std::vector<float> heights)
      : source(source), heights(std::move(heights)), front(source), back(source), rim(source) {}

  MeshHalves Cut(Vec3 normal, Color capColor) {
    auto nextSubMesh = source.subMeshStarts.begin();
    for (size_t i = 0; i + 2 < source.triangles.size(); i += 3) {
      // Both halves get each start passed here, even if one receives no triangles for it, so
      // sub-mesh numbers agree between them. The loop lets several starts at the same index
      // through.
      for (; nextSubMesh != source.subMeshStarts.end() && *nextSubMesh <= i; ++nextSubMesh) {
        front.StartSubMesh();
        back.StartSubMesh();
      }
      ShareOut({source.triangles[i], source.triangles[i + 1], source.triangles[i + 2]});
    }

    std::vector<std::array<int, 3>> cap = rim.Fill(normal);
    back.AddCap(rim.Points(), cap, normal, capColor);
    // The front half lies on the normal's side, so its cap must face the other way; swapping two
    // corners reverses the winding.
    for (auto& triangle : cap) {
      std::swap(triangle[1], triangle[2]);
    }
    front.AddCap(rim.Points(), cap, -normal, capColor);
    return {front.Take(), back.Take()};
  }

 private:
  bool InFront(uint32_t vertex) const { return heights[vertex] > 0; }
  HalfBuilder& HalfOf(uint32_t vertex) { return InFront(vertex) ? front : back; }
  static EdgePoint Vertex(uint32_t vertex) { return {vertex, vertex, 0}; }

  /// Always measured from the same end, so that both triangles at an edge find the very same point.
  EdgePoint Crossing(uint32_t a, uint32_t b) const {
    // Ordered by position rather than index, since a seam gives the same corner different indexes
    // on its two sides.
    if (ComesBefore(source.vertices[b], source.vertices[a])) {
      std::swap(a, b);
    }
    // Heights 3 and -1 give 3 / 4 = 0.75 of the way from a to b. The ends have opposite signs, so
    // the divisor is not zero.
    return {a, b, heights[a] / (heights[a] - heights[b])};
  }

  void ShareOut(std::array<uint32_t, 3> corners) {
    if (InFront(corners[0]) == InFront(corners[1]) && InFront(corners[1]) == InFront(corners[2])) {
      HalfOf(corners[0]).AddTriangle(Vertex(corners[0]), Vertex(corners[1]), Vertex(corners[2]));
      return;
    }
    // Turns the corners until the one alone on its side comes first, which keeps the winding:
    // front, back, front becomes back, front, front.
    while (InFront(corners[1]) != InFront(corners[2])) {
      std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
    auto [alone, second, third] = corners;
    EdgePoint leaving = Crossing(alone, second);
    EdgePoint returning = Crossing(third, alone);
    HalfOf(alone).AddTriangle(Vertex(alone), leaving, returning);
    HalfOf(second).AddTriangle(leaving, Vertex(second), Vertex(third));
    HalfOf(second).AddTriangle(leaving, Vertex(third), returning);
    // The rim runs the way that the back half's cap does.
    if (InFront(alone)) {
      rim.AddEdge(leaving, returning);
    } else {
      rim.AddEdge(returning, leaving);
    }
  }

  const MeshData& source;
  std::vector<float> heights;
  HalfBuilder front;
  HalfBuilder back;
  Rim rim;
};

std::vector<float> HeightsAbove(const MeshData& mesh, Plane plane) {
  std::vector<float> heights;
  heights.reserve(mesh.vertices.size());
  for (const Vec3& vertex : mesh.vertices) {
    heights.push_back(glm::dot(plane.normal, vertex) + plane.distance);
  }
  // Raising all heights equally shifts the plane without tilting it. One pass can bring another
  // vertex too near, hence the loop: 0 and -0.00015 need three passes to reach 0.0003 and 0.00015.
  while (std::ranges::any_of(heights, [](float height) { return std::abs(height) < kClearance; })) {
    for (float& height : heights) {
      height += kClearance;
    }
  }
  return heights;
}

}  // namespace

std::optional<MeshHalves> CutMesh(const MeshData& mesh, Plane plane, Color capColor) {
  std::vector<float> heights = HeightsAbove(mesh, plane);
  auto inFront = static_cast<size_t>(std::ranges::count_if(heights, [](float height) { return height > 0; }));
  // The plane misses the mesh, or there are no vertices at all.
  if (inFront == 0 || inFront == heights.size()) {
    return std::nullopt;
  }
  return Cutter(mesh, std::move(heights)).Cut(plane.normal, capColor);
}

float EnclosedVolume(const MeshData& mesh) {
  double sixfold = 0;
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    Vec3 a = mesh.vertices[mesh.triangles[i]];
    Vec3 b = mesh.vertices[mesh.triangles[i + 1]];
    Vec3 c = mesh.vertices[mesh.triangles[i + 2]];
    // Six times the signed volume of the tetrahedron between the triangle and the origin. On a
    // closed mesh the parts outside cancel, wherever the origin is; triangles wound
    // counterclockwise from outside make the sum positive. Corners (1, 0, 0), (0, 1, 0), (0, 0, 1)
    // add 1, a volume of 1/6.
    sixfold += glm::dot(a, glm::cross(b, c));
  }
  return static_cast<float>(sixfold / 6);
}
