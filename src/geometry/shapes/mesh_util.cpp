/*
 * Makes the point loops of boxes and circles, and turns loops into meshes. A box's loop is
 * triangulated, then coloured, then passed on for its outline; a circle skips the fill. Colouring
 * has to follow triangulation, because it gives one colour to each vertex the mesh has at that
 * moment.
 */
#include "geometry/shapes/mesh_util.h"

#include <numeric>

#include "engine/physics/triangulation.h"
#include "engine/render/mesh.h"
#include "geometry/shapes/outliner_tool.h"

namespace {

// `outline` must already hold a mesh: one branch dereferences it, and the other's returned pointer
// is dropped.
void BuildOutline(const MeshUtil::Shape& loop, const std::shared_ptr<Mesh>& outline, float thickness,
                  Color outlineColor, bool lineOnlyOutline) {
  if (lineOnlyOutline) {
    OutlinerTool::GetSplitOutlineMesh(loop, thickness, *outline, outlineColor);
  } else {
    OutlinerTool::GetOutlineMesh(loop, thickness, outline, outlineColor);
  }
}

}  // namespace

MeshUtil::Shape MeshUtil::GetBoxShape(Vec2 boxSize, Vec2 pivot) {
  // A size of (0, 2) becomes (0.1, 2), so around a pivot of zero the corners lie at x = ±0.05 and
  // y = ±1.
  const Vec2 half = Vec2(std::max(boxSize.x, kSmallestSide), std::max(boxSize.y, kSmallestSide)) / 2.0f;
  return {pivot - half, pivot + Vec2(-half.x, half.y), pivot + half, pivot + Vec2(half.x, -half.y)};
}

MeshUtil::Shape MeshUtil::GetCircleShape(float circleRadius, int circleSegments, Vec2 pivot) {
  const float radius = std::max(circleRadius, kSmallestRadius);
  const int count = std::max(circleSegments, kFewestSegments);
  Shape loop;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * i / count;
    // Sine for x and cosine for y start the loop at the top and run it clockwise: four segments of
    // radius 1 give (0, 1), (1, 0), (0, -1) and (-1, 0).
    loop.push_back(pivot + Vec2(std::sin(angle), std::cos(angle)) * radius);
  }
  return loop;
}

void MeshUtil::GetBoxMeshes(Mesh& m, Vec2 boxSize, Vec2 pivot, Color fillColor,
                            const std::shared_ptr<Mesh>& outlineM, float outlineThickness, Color outlineColor,
                            ShapeMeshType /*meshType*/, bool lineOnlyOutline) {
  const Shape loop = GetBoxShape(boxSize, pivot);
  GetDelauneyTriangulatedMesh(m, loop);
  AddColorToMesh(m, fillColor);
  BuildOutline(loop, outlineM, outlineThickness, outlineColor, lineOnlyOutline);
}

void MeshUtil::UpdateCircleMeshes(Mesh& m, float circleRadius, int circleSegments, Vec2 pivot,
                                  Color /*fillColor*/, const std::shared_ptr<Mesh>& outlineM,
                                  float outlineThickness, Color outlineColor, ShapeMeshType /*meshType*/,
                                  bool lineOnlyOutline) {
  // Only the ring is drawn: a circle's fill stays empty.
  m.Clear();
  BuildOutline(GetCircleShape(circleRadius, circleSegments, pivot), outlineM, outlineThickness, outlineColor,
               lineOnlyOutline);
}

void MeshUtil::AddColorToMesh(Mesh& m, Color color) {
  m.SetColors(std::vector<Color>(m.Vertices().size(), color));
}

void MeshUtil::GetDelauneyTriangulatedMesh(Mesh& mesh, const Shape& path) {
  // Cleared before the size check, so that a loop too short to fill leaves an empty mesh and not
  // the previous shape.
  mesh.Clear();
  if (path.size() < 3) {
    return;
  }
  PointLoop loop(path.size());
  std::iota(loop.begin(), loop.end(), 0);
  if (SignedDoubleArea(path, loop) < 0) {
    // Only the indices are turned round; the vertices stay in the order of `path`. A box's
    // clockwise loop goes in as 3, 2, 1, 0.
    std::ranges::reverse(loop);
  }
  MeshData data;
  for (const Vec2& point : path) {
    data.vertices.emplace_back(point, 0);
  }
  data.normals.assign(path.size(), -kForward);
  // These come counter-clockwise, and the front of a face is clockwise.
  for (const std::array<int, 3>& triangle : Triangulate(path, {loop})) {
    data.triangles.insert(data.triangles.end(), triangle.rbegin(), triangle.rend());
  }
  mesh.SetData(std::move(data));
}

void MeshUtil::GetDelauneyTriangulatedMesh(Mesh& mesh, const Shape& path, bool /*advanced*/) {
  GetDelauneyTriangulatedMesh(mesh, path);
}

void MeshUtil::GetDelauneyTriangulatedMesh(Mesh& mesh, const Shape& path, float /*maximumArea*/,
                                           float /*minimumAngle*/) {
  GetDelauneyTriangulatedMesh(mesh, path);
}
