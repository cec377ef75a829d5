/*
 * Splits a mesh in two along a plane. Both constructors run ComputeNewMeshes, which gives a
 * triangle that lies wholly on one side to that side and sends a straddling one to CutTriangle.
 * The ends of each cut gather in _pointsAlongPlane, from which AddCap closes a solid mesh, so the
 * cap has to wait for the last triangle. Back faces and smoothing come after that, side by side.
 */
#include "level/ingredients/slicer/slices_metadata.h"

#include <algorithm>

#include "engine/core/event.h"
#include "engine/render/mesh.h"

namespace {

/// For each vertex, the corner that the first vertex at its position makes.
std::vector<SliceCorner> CornersOf(const Mesh& mesh) {
  // Keyed by exact coordinates. If vertices 0 and 3 share a position, corner 3 gets the normal and
  // uv of vertex 0; a position that differs in its last bit counts as another.
  std::map<std::array<float, 3>, size_t> firstAt;
  std::vector<SliceCorner> corners;
  for (const Vec3& position : mesh.Vertices()) {
    const size_t first =
        firstAt.try_emplace({position.x, position.y, position.z}, corners.size()).first->second;
    corners.push_back({position, mesh.Normals().empty() ? std::nullopt : std::optional(mesh.Normals()[first]),
                       mesh.Uvs().empty() ? Vec2(0) : mesh.Uvs()[first]});
  }
  return corners;
}

MeshSide Opposite(MeshSide side) {
  return side == MeshSide::Positive ? MeshSide::Negative : MeshSide::Positive;
}

}  // namespace

SlicesMetadata::SlicesMetadata(const Plane& plane, const Mesh& mesh, bool isSolid,
                               bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices)
    : _plane(plane),
      _isSolid(isSolid),
      _createReverseTriangleWindings(createReverseTriangleWindings),
      _useSharedVertices(shareVertices),
      _smoothVertices(smoothVertices) {
  ComputeNewMeshes(mesh, false);
}

// The other constructor is given an empty mesh, so it stores the settings and adds nothing. With
// the real mesh there, every triangle would be added twice.
SlicesMetadata::SlicesMetadata(const Plane& plane, const Mesh& mesh, bool isSolid,
                               bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices,
                               const std::function<void(bool)>& onDone)
    : SlicesMetadata(plane, Mesh(), isSolid, createReverseTriangleWindings, shareVertices, smoothVertices) {
  ComputeNewMeshes(mesh, true);
  CallIfSet(onDone, std::ranges::any_of(sides, &SliceSide::IsEmpty));
}

void SlicesMetadata::ComputeNewMeshes(const Mesh& mesh, bool keepNormals) {
  const std::vector<SliceCorner> corners = CornersOf(mesh);
  const std::vector<uint32_t>& indexes = mesh.Triangles();
  for (size_t i = 0; i + 2 < indexes.size(); i += 3) {
    Triangle triangle{corners.at(indexes[i]), corners.at(indexes[i + 1]), corners.at(indexes[i + 2])};
    const MeshSide side = SideOf(triangle[0]);
    // Whole triangles share vertices whatever _useSharedVertices says; that setting governs the
    // cut parts alone.
    if (side == SideOf(triangle[1]) && side == SideOf(triangle[2])) {
      Side(side).AddTriangle(triangle, true);
      continue;
    }
    // Cleared before the cut, so that CutPoint makes points without normals too.
    for (SliceCorner& corner : triangle) {
      corner.normal = keepNormals ? corner.normal : std::nullopt;
    }
    CutTriangle(triangle);
  }

  if (_isSolid) {
    AddCap();
  }
  for (SliceSide& side : sides) {
    if (!_isSolid && _createReverseTriangleWindings) {
      side.AddBackFaces();
    }
    if (_smoothVertices) {
      side.Smooth();
    }
  }
}

// One corner is alone on its side, so the cut leaves a triangle there and a quad, split in two, on
// the other. Each branch lists corners in the triangle's own turning order, which keeps the parts
// from facing backwards.
void SlicesMetadata::CutTriangle(const Triangle& corners) {
  const auto& [first, second, third] = corners;
  const MeshSide side = SideOf(first);
  const MeshSide other = Opposite(side);
  const auto add = [this](MeshSide to, const Triangle& part) {
    Side(to).AddTriangle(part, _useSharedVertices);
  };

  SliceCorner a;
  SliceCorner b;
  if (SideOf(second) == side) {
    a = CutPoint(second, third);
    b = CutPoint(third, first);
    add(side, {first, second, a});
    add(side, {first, a, b});
    add(other, {a, third, b});
  } else if (SideOf(third) == side) {
    a = CutPoint(first, second);
    b = CutPoint(second, third);
    add(side, {first, a, third});
    add(side, {a, b, third});
    add(other, {a, second, b});
  } else {
    a = CutPoint(first, second);
    b = CutPoint(first, third);
    add(side, {first, a, b});
    add(other, {a, second, third});
    add(other, {a, third, b});
  }
  _pointsAlongPlane.push_back(a.position);
  _pointsAlongPlane.push_back(b.position);
}

SliceCorner SlicesMetadata::CutPoint(const SliceCorner& from, const SliceCorner& to) const {
  // Always from the negative end, so that both triangles at an edge find the very same point.
  if (SideOf(from) == MeshSide::Positive) {
    return CutPoint(to, from);
  }
  // The start is on or below the plane and the end strictly above it, so the divisor is above
  // zero. From 1 below to 3 above, share is 1 / (1 + 3) = 0.25.
  const float depth = -_plane.DistanceTo(from.position);
  const float share = depth / (depth + _plane.DistanceTo(to.position));
  SliceCorner point{Lerp(from.position, to.position, share), std::nullopt, Lerp(from.uv, to.uv, share)};
  if (from.normal && to.normal) {
    point.normal = Lerp(*from.normal, *to.normal, share);
  }
  return point;
}

// Makes a fan with one triangle for each pair of cut points, around a hub halfway between the
// first point and the one farthest from it. The pairs need no order among themselves, since each
// brings both its ends.
void SlicesMetadata::AddCap() {
  if (_pointsAlongPlane.empty()) {
    return;
  }
  const Vec3 start = _pointsAlongPlane.front();
  const Vec3 farthest =
      std::ranges::max(_pointsAlongPlane, {}, [&](Vec3 point) { return Distance(start, point); });
  const Vec3 hub = Lerp(start, farthest, 0.5f);
  for (size_t i = 0; i < _pointsAlongPlane.size(); i += 2) {
    Vec3 p1 = _pointsAlongPlane[i];
    Vec3 p2 = _pointsAlongPlane[i + 1];
    Vec3 normal = Normalized(Cross(p2 - hub, p1 - hub));
    // Swaps the ends where needed, so that normal points along the plane's. The positive piece's
    // cap then faces against it and the negative piece's along it, both outward.
    if (Dot(normal, _plane.normal) <= 0) {
      std::swap(p1, p2);
      normal = -normal;
    }
    Side(MeshSide::Positive).AddTriangle({{{hub, -normal}, {p1, -normal}, {p2, -normal}}}, false);
    Side(MeshSide::Negative).AddTriangle({{{hub, normal}, {p2, normal}, {p1, normal}}}, false);
  }
}

MeshSide SlicesMetadata::SideOf(const SliceCorner& corner) const {
  return _plane.DistanceTo(corner.position) > 0 ? MeshSide::Positive : MeshSide::Negative;
}
