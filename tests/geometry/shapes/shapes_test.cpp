/*
 * Tests the outline generators and the ShapeTool component that fills, outlines and collides 2D
 * shapes. The outline tests run the same loops through three algorithms and compare area, bounds
 * and vertex counts. The component tests change a shape's kind, call UpdateMesh, and check that
 * mesh, outline child and collider follow. A scene drawn and read back pixel by pixel covers the
 * whole.
 */
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/kit_test.h"
#include "geometry/mesh_facts.h"
#include "geometry/shapes/outliner_tool.h"
#include "geometry/shapes/shape_tool.h"
#include "support/picture_test.h"

using Shape = MeshUtil::Shape;

namespace {

const Vec3 kFront(0, 0, -1);

/// The mitred, the bevelled and the split outline.
std::array<Mesh, 3> Outlines(const Shape& shape, float thickness) {
  std::array<Mesh, 3> meshes;
  // This generator returns a mesh of its own, while the other two fill one passed in, so its data
  // is copied to give callers a uniform array.
  meshes[0].SetData(OutlinerTool::GetOutlineMesh(shape, thickness, nullptr, kBlack)->Data());
  OutlinerTool::NewOulineMeshAlgo(shape, thickness, meshes[1], kBlack);
  OutlinerTool::GetSplitOutlineMesh(shape, thickness, meshes[2], kBlack);
  return meshes;
}

}  // namespace

TEST(OutlinerTest, AnOutlineCoversPerimeterTimesThicknessEitherWayRound) {
  Shape box = MeshUtil::GetBoxShape({2.7f, 2.6f}, {5, 5});
  for (int turn = 0; turn < 2; ++turn) {
    for (const Mesh& mesh : Outlines(box, 0.2f)) {
      // The stroke is centred on the loop: 2.9 * 2.8 - 2.5 * 2.4 = 2.12, which is 10.6 * 0.2.
      // Reversing the points must not turn the faces away.
      EXPECT_NEAR(AreaFacing(mesh, kFront), 10.6 * 0.2, 1e-4);
      EXPECT_EQ(mesh.Colors().size(), mesh.Vertices().size());
    }
    std::ranges::reverse(box);
  }
  // The texture coordinate ends on a whole number, rounded down: 10.6 gives 10 for the full
  // perimeter, and a single side of 2.6 or 2.7 gives 2.
  EXPECT_EQ(Outlines(box, 0.2f)[0].Uvs().back().x, 10);
  EXPECT_EQ(Outlines(box, 0.2f)[2].Uvs().back().x, 2);
  const auto open = OutlinerTool::GetOutlineMesh(box, 0.2f, nullptr, false, false);
  // Left open, the outline lacks one side of 2.7.
  EXPECT_NEAR(AreaFacing(*open, kFront), (2.6 + 2.7 + 2.6) * 0.2, 1e-4);
}

TEST(OutlinerTest, OnlyASharpCornerIsBevelled) {
  const Shape spike{{-1, 0}, {0, 4}, {1, 0}};
  const std::array<Mesh, 3> meshes = Outlines(spike, 0.2f);
  // Half the stroke is 0.1 and the tip's half angle about 14 degrees, so the mitre reaches 0.1 /
  // sin(14) = 0.41 above 4. The bevel stops at 4.2.
  EXPECT_GT(meshes[0].LocalBounds().Max().y, 4.4f);
  EXPECT_NEAR(meshes[1].LocalBounds().Max().y, 4.2f, 1e-4);
  // Vertices come in pairs: three corners, one more to close the ring and one more for the
  // bevelled tip.
  EXPECT_EQ(meshes[1].Vertices().size(), 2u * (1 + 3 + 1));
}

TEST(OutlinerTest, DegenerateLoopsStayNearTheirPoints) {
  // Repeated points give sides without direction, and the last loop doubles back on itself, where
  // a mitre would have no finite length.
  const std::vector<Shape> loops{{},
                                 {{1, 1}},
                                 {{0, 0}, {1, 0}},
                                 {{0, 0}, {0, 0}, {0, 0}},
                                 {{0, 0}, {1, 0}, {1, 0}, {1, 1}},
                                 {{0, 0}, {1, 0}, {0.5f, 0}, {0, 1}}};
  for (const Shape& loop : loops) {
    for (const Mesh& mesh : Outlines(loop, 0.2f)) {
      // No point is farther than 1.42 from the origin, so a reach of 2 leaves room for the stroke
      // but not for a runaway corner.
      EXPECT_TRUE(StaysWithin(mesh, 2)) << loop.size() << " points";
    }
    Mesh fill;
    MeshUtil::GetDelauneyTriangulatedMesh(fill, loop);
    EXPECT_TRUE(StaysWithin(fill, 2));
  }
}

using ShapeToolTest = KitTest;

TEST_F(ShapeToolTest, EachKindFillsWhatItShouldAndKeepsOneCollider) {
  const Ref<ShapeTool> shape =
      Spawn(R"({"components": {"ShapeTool": {"outlineThickness": 5}}})")->Get<ShapeTool>();
  const auto area = [&] { return AreaFacing(*shape->Get<MeshRenderer>()->GetMesh(), kFront); };
  EXPECT_NEAR(area(), 0.01, 1e-6);
  // The requested thickness of 5 is limited to 1.
  EXPECT_EQ(shape->outlineThickness, 1);

  shape->shapeType = ShapeTool::ShapeType::Circle;
  shape->circleRadius = 2;
  shape->circleSegments = 200;
  shape->UpdateMesh();
  EXPECT_EQ(area(), 0) << "a circle draws its ring alone";
  EXPECT_EQ(shape->Owner()->FindChild("Outline")->Get<MeshRenderer>()->GetMesh()->Vertices().size(),
            2u * (200 + 1))
      << "a closed ring";

  // A notched square, whose right side bulges by a parabola of height 1: 2/3 of base times height.
  shape->shapeType = ShapeTool::ShapeType::Polygon;
  shape->points = {
      {{0, 0}}, {{3, 0}, ShapeTool::PointType::BrokenBezier, {{1, 0.75f}, {0, 0}}}, {{3, 3}}, {{0, 3}}};
  shape->InsertPoint(0, {1, 1.5f});
  shape->meshResolution = 50;
  shape->UpdateMesh();
  EXPECT_NEAR(area(), 9 - 1.5 + 2, 0.01);

  // The kind has changed twice by now; a frame is run before checking that one collider and one
  // child remain.
  RunFrames();
  EXPECT_EQ(shape->Owner()->GetAll<Collider2D>().size(), 1u);
  // That makes 11 points, so the collider does not follow the mesh resolution of 50.
  EXPECT_EQ(shape->Get<PolygonCollider2D>()->points.size(), 3u + 2 * 4);
  EXPECT_EQ(shape->Owner()->ChildCount(), 1);
}

TEST_F(ShapeToolTest, ACopyIsChangedWithoutTouchingTheOriginal) {
  const Ref<ShapeTool> original =
      Spawn(R"({"components": {"ShapeTool": {"boxSize": [2, 2]}}})")->Get<ShapeTool>();
  const Ref<ShapeTool> copy = Instantiate(original);
  copy->shapeType = ShapeTool::ShapeType::Circle;
  copy->UpdateMesh();
  RunFrames();
  // If the copy shared its mesh, turning it into a circle would have emptied the original's 2 by 2
  // fill.
  EXPECT_NEAR(AreaFacing(*original->Get<MeshRenderer>()->GetMesh(), kFront), 4, 1e-4);
  EXPECT_TRUE(original->Get<BoxCollider2D>());
  EXPECT_FALSE(copy->Get<BoxCollider2D>());
}

using ShapePictureTest = PictureTest;

TEST_F(ShapePictureTest, ShapesAreDrawnAndCollide) {
  RegisterGameTypes();
  Scenes::Load("Shapes");
  RunSeconds(2.1);
  const Bitmap picture = Renderer::Capture();
  Keep(picture, "shapes");
  const auto at = [&](float x, float y) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint({x, y, 0});
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_THAT(Scenes::FindObject("Ball")->Position(), IsWithin(0.05, Vec3(-2, -4.5, 0)));
  // The circle's middle and the heart's notch must show the same colour, as neither is filled.
  EXPECT_THAT(at(-2, -4.5), LooksLike("#8C84DC")) << "a circle draws its ring alone";
  EXPECT_THAT(at(-3, -4.5), LooksLike("#000000"));
  EXPECT_THAT(at(-1.5, 4), LooksLike("#F0566B"));
  EXPECT_THAT(at(-1.5, 5.6), LooksLike("#8C84DC")) << "the heart's notch";
  EXPECT_THAT(at(2.5, -4), LooksLike("#FF0000", 40));
}
