#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"

class Mesh;

/// How finely a shape asks to be filled. A flat fill of one colour looks the same however it is cut, so each
/// of them gets the plain triangulation of its outline.
enum class ShapeMeshType { Simple, Advanced, AdvancedTight };

/// The loops, fills and outlines of flat shapes, in the plane z = 0 and facing -z.
class MeshUtil {
 public:
  using Shape = std::vector<Vec2>;

  static constexpr float kSmallestSide = 0.1f;
  static constexpr float kSmallestRadius = 0.5f;
  static constexpr int kFewestSegments = 3;

  /// Clockwise from the bottom left.
  static Shape GetBoxShape(Vec2 boxSize, Vec2 pivot);
  /// Clockwise from the top.
  static Shape GetCircleShape(float circleRadius, int circleSegments, Vec2 pivot);

  // These build the fill into `m` and the outline into `outlineM`.
  static void GetBoxMeshes(Mesh& m, Vec2 boxSize, Vec2 pivot, Color fillColor,
                           const std::shared_ptr<Mesh>& outlineM, float outlineThickness, Color outlineColor,
                           ShapeMeshType meshType, bool lineOnlyOutline);
  static void UpdateCircleMeshes(Mesh& m, float circleRadius, int circleSegments, Vec2 pivot, Color fillColor,
                                 const std::shared_ptr<Mesh>& outlineM, float outlineThickness,
                                 Color outlineColor, ShapeMeshType meshType, bool lineOnlyOutline);

  static void AddColorToMesh(Mesh& m, Color color);

  /// Fills a loop that runs either way round. The other two forms do the same: see ShapeMeshType.
  static void GetDelauneyTriangulatedMesh(Mesh& mesh, const Shape& path);
  static void GetDelauneyTriangulatedMesh(Mesh& mesh, const Shape& path, bool advanced);
  static void GetDelauneyTriangulatedMesh(Mesh& mesh, const Shape& path, float maximumArea,
                                          float minimumAngle = 30);
};
