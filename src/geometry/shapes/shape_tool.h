#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "geometry/shapes/mesh_util.h"

class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class Material;
class MeshRenderer;
class PolygonCollider2D;

/// A flat box, circle or curved polygon in its object's x-y plane: a fill on the object, an outline on its
/// child "Outline", and a 2D collider to match. It is built when it is created, and by `UpdateMesh`.
class ShapeTool : public Component {
 public:
  enum class ShapeType { Box, Circle, Polygon };
  using MeshType = ShapeMeshType;
  /// Only a corner has no handles; the other three differ just in how they are edited.
  enum class PointType { Corner, LinearBezier, MirrorBezier, BrokenBezier };

  /// A control point lies this many handles from its point.
  static constexpr float bezierHandleStrength = 2;

  struct ShapePoint {
    void Describe(Fields& fields);
    /// The one that leaves for the next point, and the one that arrives from the last.
    std::vector<Vec2>& Handles();
    /// Zero for a corner.
    Vec2 GetHandle(int handleIdx);

    Vec2 position;
    PointType pointType = PointType::Corner;
    std::vector<Vec2> handles;
  };

  void Describe(Fields& fields) override;

  /// Rebuilds the meshes and the collider. Sizes that are out of range are corrected in their fields.
  void UpdateMesh();
  void OnValidateTest() { UpdateMesh(); }
  /// Stores these, and rebuilds.
  void SetTheme(Color fill, Color outline, std::shared_ptr<Material> fillMat,
                std::shared_ptr<Material> outlineMat, float thickness, bool lineOnly);
  void SetMaterials(std::shared_ptr<Material> fillMat, int fillSortingOrder,
                    std::shared_ptr<Material> outlineMat, int outlineSortingOrder);
  void SetMeshType(MeshType newMeshType) { meshType = newMeshType; }
  /// Only while the game is playing.
  void SetStencilID(int id);
  /// Adds a corner at index `u`; at the end for 0.
  void InsertPoint(int u, Vec2 position);

  /// The outline's loop.
  std::vector<Vec2> GetShape();
  /// A straight edge gives one point, and a curved one `resolution` - 1.
  std::vector<Vec2> GetPolyShape(int resolution = 20);
  /// The two to four control points of the edge from point `i` to point `u`.
  std::vector<Vec2> GetBezierHandlesList(int i, int u);
  static std::vector<Vec2> GetPointsForBezierLine(const std::vector<Vec2>& p, int resolution);
  /// On the curve of any degree that these control points make.
  static Vec2 GetBezierPos(const std::vector<Vec2>* p, float t);

  /// That of the last rebuild.
  Ref<Collider2D> GetCollider() const;

  std::vector<ShapePoint> points{{{0, -1}}, {{1, 0}}, {{-1, 0}}};
  ShapeType shapeType = ShapeType::Box;
  MeshType meshType = MeshType::Simple;
  /// Samples to a curved edge.
  int meshResolution = 5;
  int colliderResolution = 5;
  Color fillColor = kWhite;
  std::shared_ptr<Material> fillMaterial;
  Color outlineColor = kBlack;
  std::shared_ptr<Material> outlineMaterial;
  float outlineThickness = 0.1f;
  float circleRadius = 0;
  int circleSegments = 0;
  Vec2 boxSize;
  /// The middle of a box or circle.
  Vec2 pivot;
  /// A separate quad for each edge, in place of a joined strip.
  bool lineOnlyOutline = false;
  /// Tells an authoring tool that another component decides the colours.
  bool overrideColorUI = false;

 private:
  void OnCreate() override;

  void ValidateComponents();
  void ValidateOutline();
  void PrepareMeshes();
  void BuildBox();
  void BuildCircle();
  void BuildPolygon();

  Ref<MeshRenderer> mr;
  Ref<MeshRenderer> outlineMR;
  Ref<PolygonCollider2D> polyCollider;
  Ref<BoxCollider2D> boxCollider;
  Ref<CircleCollider2D> circleCollider;
  // Its own, as the renderers of a copied object start out sharing the original's.
  std::shared_ptr<Mesh> fillMesh;
  std::shared_ptr<Mesh> outlineMesh;
};
