// How a shape is built. The loop of a polygon is worked out in shape_tool_polygon.cpp.

#include "geometry/shapes/shape_tool.h"

#include "engine/physics/collider_2d.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/common/editor_actions.h"
#include "foundation/common/transform_extensions.h"
#include "geometry/shapes/outliner_tool.h"

namespace {

constexpr float kThinnestOutline = 0.01f;
constexpr float kThickestOutline = 1;
/// In front of the fill.
const Vec3 kOutlineOffset(0, 0, -0.1f);

// Brings the object's collider of one type in line with `wanted`. One that is already held stays,
// so repeated rebuilds don't pile up colliders.
template <class T>
void KeepCollider(bool wanted, SceneObject& object, Ref<T>& collider) {
  if (wanted && !collider) {
    // A disabled one is on its way out.
    const Ref<T> existing = object.Get<T>();
    collider = existing && existing->IsEnabled() ? existing : object.Add<T>();
  } else if (!wanted && collider) {
    // Destruction is delayed, so the collider is still on the object for a while. Disabling it now
    // keeps a quick change back to this shape from adopting it again, and emptying the reference
    // lets that change add a new one.
    collider->SetEnabled(false);
    EditorActions::DelayedEditorDestroy(std::exchange(collider, nullptr));
  }
}

}  // namespace

// The colliders are listed, but the renderers and meshes are not: a rebuild finds or makes those
// again.
void ShapeTool::Describe(Fields& fields) {
  fields.Value("points", points);
  fields.Value("shapeType", shapeType);
  fields.Value("meshType", meshType);
  fields.Value("meshResolution", meshResolution);
  fields.Value("colliderResolution", colliderResolution);
  fields.Value("fillColor", fillColor);
  fields.Value("fillMaterial", fillMaterial);
  fields.Value("outlineColor", outlineColor);
  fields.Value("outlineMaterial", outlineMaterial);
  fields.Value("outlineThickness", outlineThickness);
  fields.Value("circleRadius", circleRadius);
  fields.Value("circleSegments", circleSegments);
  fields.Value("boxSize", boxSize);
  fields.Value("pivot", pivot);
  fields.Value("lineOnlyOutline", lineOnlyOutline);
  fields.Value("polyCollider", polyCollider);
  fields.Value("boxCollider", boxCollider);
  fields.Value("circleCollider", circleCollider);
  fields.Value("overrideColorUI", overrideColorUI);
}

void ShapeTool::OnCreate() {
  // Content holds only the authored values, not the meshes, so each shape builds itself when it is made.
  UpdateMesh();
}

// The order matters. ValidateComponents sets the renderers and the one collider that the later
// steps use without a check, and PrepareMeshes supplies the meshes that the builders write into.
void ShapeTool::UpdateMesh() {
  outlineThickness = Clamp(outlineThickness, kThinnestOutline, kThickestOutline);
  ValidateComponents();
  PrepareMeshes();
  if (shapeType == ShapeType::Circle) {
    BuildCircle();
  } else if (shapeType == ShapeType::Polygon) {
    BuildPolygon();
  } else {
    BuildBox();
  }
}

void ShapeTool::SetTheme(Color fill, Color outline, std::shared_ptr<Material> fillMat,
                         std::shared_ptr<Material> outlineMat, float thickness, bool lineOnly) {
  fillColor = fill;
  outlineColor = outline;
  fillMaterial = std::move(fillMat);
  outlineMaterial = std::move(outlineMat);
  outlineThickness = thickness;
  lineOnlyOutline = lineOnly;
  UpdateMesh();
}

void ShapeTool::SetMaterials(std::shared_ptr<Material> fillMat, int fillSortingOrder,
                             std::shared_ptr<Material> outlineMat, int outlineSortingOrder) {
  fillMaterial = std::move(fillMat);
  outlineMaterial = std::move(outlineMat);
  // Makes sure that both renderers exist before they are used below. No mesh is rebuilt.
  ValidateComponents();
  // ValidateOutline gives a material only to a renderer that has none, so a replacement has to be
  // set here.
  outlineMR->SetSharedMaterial(outlineMaterial);
  mr->sortingOrder = fillSortingOrder;
  outlineMR->sortingOrder = outlineSortingOrder;
}

void ShapeTool::SetStencilID(int id) {
  if (Application::IsPlaying()) {
    mr->OwnMaterial().SetFloat("_Stencil", static_cast<float>(id));
  }
}

// Worked out afresh from the fields at each call. For a polygon it follows `meshResolution`, so it
// is the loop that is drawn, which may differ from the collider's.
std::vector<Vec2> ShapeTool::GetShape() {
  if (shapeType == ShapeType::Circle) {
    return MeshUtil::GetCircleShape(circleRadius, circleSegments, pivot);
  }
  return shapeType == ShapeType::Polygon ? GetPolyShape(meshResolution)
                                         : MeshUtil::GetBoxShape(boxSize, pivot);
}

// A rebuild leaves just one of the three references set, so the order of these checks doesn't
// matter after it.
Ref<Collider2D> ShapeTool::GetCollider() const {
  if (circleCollider) {
    return circleCollider;
  }
  return polyCollider ? Ref<Collider2D>(polyCollider) : boxCollider;
}

void ShapeTool::ValidateComponents() {
  mr = Owner()->GetOrAdd<MeshRenderer>();
  mr->SetSharedMaterial(fillMaterial);
  ValidateOutline();
  const bool isPolygon = shapeType == ShapeType::Polygon;
  const bool isCircle = shapeType == ShapeType::Circle;
  // Exactly one of the three conditions holds. The box takes whatever is neither polygon nor
  // circle, just as the last branch of UpdateMesh does.
  KeepCollider(isPolygon, *Owner(), polyCollider);
  KeepCollider(isCircle, *Owner(), circleCollider);
  KeepCollider(!isPolygon && !isCircle, *Owner(), boxCollider);
}

void ShapeTool::ValidateOutline() {
  // A renderer under some other parent is let go, or this shape would draw its outline into
  // another object's child.
  if (!outlineMR || outlineMR->Owner()->Parent() != Owner()) {
    const Ref<SceneObject> child = Owner()->FindChild("Outline");
    // An "Outline" child that has no renderer gets one, rather than leave the rebuild nothing to draw into.
    outlineMR = (child ? child : SceneObject::Create("Outline", Owner()))->GetOrAdd<MeshRenderer>();
  }
  TransformExtensions::ResetLocal(outlineMR->Owner(), kOutlineOffset);
  if (!outlineMR->SharedMaterial()) {
    outlineMR->SetSharedMaterial(outlineMaterial);
  }
}

void ShapeTool::PrepareMeshes() {
  // While playing, the same two meshes are refilled at each rebuild; otherwise each rebuild starts
  // with a new pair. Both are made together, so checking one is enough.
  if (!fillMesh || !Application::IsPlaying()) {
    fillMesh = std::make_shared<Mesh>();
    outlineMesh = std::make_shared<Mesh>();
  }
  mr->SetMesh(fillMesh);
  outlineMR->SetMesh(outlineMesh);
}

void ShapeTool::BuildBox() {
  // Corrected in the field itself, so that the collider below gets the size that is drawn: (0, 3)
  // becomes (0.1, 3) for both.
  boxSize = {std::max(boxSize.x, MeshUtil::kSmallestSide), std::max(boxSize.y, MeshUtil::kSmallestSide)};
  MeshUtil::GetBoxMeshes(*fillMesh, boxSize, pivot, fillColor, outlineMesh, outlineThickness, outlineColor,
                         meshType, lineOnlyOutline);
  boxCollider->size = boxSize;
  boxCollider->offset = pivot;
}

void ShapeTool::BuildCircle() {
  // The default radius and segment count of 0 become 0.5 and 3, which draws a triangle, while the
  // collider is still a round circle of radius 0.5.
  circleRadius = std::max(circleRadius, MeshUtil::kSmallestRadius);
  circleSegments = std::max(circleSegments, MeshUtil::kFewestSegments);
  MeshUtil::UpdateCircleMeshes(*fillMesh, circleRadius, circleSegments, pivot, fillColor, outlineMesh,
                               outlineThickness, outlineColor, meshType, lineOnlyOutline);
  circleCollider->radius = circleRadius;
  circleCollider->offset = pivot;
}

void ShapeTool::BuildPolygon() {
  const std::vector<Vec2> loop = GetPolyShape(meshResolution);
  MeshUtil::GetDelauneyTriangulatedMesh(*fillMesh, loop, meshType != MeshType::Simple);
  MeshUtil::AddColorToMesh(*fillMesh, fillColor);
  if (lineOnlyOutline) {
    OutlinerTool::GetSplitOutlineMesh(loop, outlineThickness, *outlineMesh, outlineColor);
  } else {
    // A polygon's corners can be sharp, and a mitre grows without bound as they narrow. At 20
    // degrees and a thickness of 0.1 it would reach about 0.29 from the point; the bevel's tip
    // stops at 0.1.
    OutlinerTool::NewOulineMeshAlgo(loop, outlineThickness, *outlineMesh, outlineColor);
  }
  // Sampled separately from the drawn loop, so the collider can have fewer points than the mesh:
  // at a resolution of 3 a curved edge gives it 2 points, where a mesh at 5 has 4.
  polyCollider->points = GetPolyShape(colliderResolution);
}
