/*
 * Cuts small hand-built meshes with a plane and checks what comes out, at two levels. Slicer takes
 * a whole scene object and returns two pieces, so those tests compare volume, closedness and the
 * settings that carry over. SlicesMetadata takes a bare mesh, and there a single triangle keeps
 * area, uvs and normals easy to work out by hand.
 */
#include "level/ingredients/slicer/slicer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/mesh_cut.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/ingredients/slicer/sliceable.h"
#include "level/ingredients/slicer/slices_metadata.h"
#include "support/scene_test.h"
#include "support/test_meshes.h"

namespace {

class SlicerTest : public SceneTest {
 protected:
  static Ref<SceneObject> Cube() {
    const Ref<SceneObject> cube = SceneObject::Create("Cube");
    cube->Add<MeshRenderer>()->SetMesh(std::make_shared<Mesh>(CubeMesh()));
    cube->Add<Sliceable>();
    return cube;
  }

  static const MeshData& DataOf(Ref<SceneObject> piece) {
    return piece->Get<MeshRenderer>()->GetMesh()->Data();
  }

  /// A triangle that faces -z, 4 wide and 2 tall, whose corner `alone` is the top one.
  static MeshData Triangle(int alone) {
    MeshData data{.vertices = {{0, 2, 0}, {2, 0, 0}, {-2, 0, 0}}, .triangles = {0, 1, 2}};
    // Moves the top corner to index `alone` and keeps the winding, so the facing stays the same.
    // For 1, the order begins at old index 2, and the top comes second.
    std::rotate(data.vertices.begin(), data.vertices.begin() + (3 - alone) % 3, data.vertices.end());
    for (const Vec3& vertex : data.vertices) {
      data.uvs.emplace_back(vertex.x, vertex.y);
      data.normals.push_back(vertex.y > 0 ? kUp : -kUp);
    }
    return data;
  }

  // Sums signed areas, so a triangle that faces +z subtracts. The uncut triangle gives 4, and a
  // piece with flipped winding would give a negative number.
  static float AreaFacingBack(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.Triangles().size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.Vertices()[mesh.Triangles()[i + k]]; };
      area -= Cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    return area;
  }
};

TEST_F(SlicerTest, ASolidGivesTwoClosedPiecesThatCanBeCutAgain) {
  const Ref<SceneObject> cube = Cube();
  cube->SetPosition({5, 0, 0});
  cube->SetTag("Fruit");
  cube->Get<Sliceable>()->SetUseGravity(true);

  // The cube is 2 wide and the plane lies at y = 0.5, so the top piece holds 2 x 2 x 0.5 = 2 and
  // the other 6. The source must keep its 8.
  const auto [top, bottom] = Slicer::Slice({kUp, -0.5f}, cube);
  EXPECT_EQ(top->Name(), "Cube_positive");
  EXPECT_EQ(bottom->Name(), "Cube_negative");
  EXPECT_NEAR(EnclosedVolume(DataOf(top)), 2, 1e-4f);
  EXPECT_NEAR(EnclosedVolume(DataOf(bottom)), 6, 1e-4f);
  EXPECT_NEAR(EnclosedVolume(DataOf(cube)), 8, 1e-4f);

  for (const Ref<SceneObject>& piece : Slicer::Slice({kRight, 0.2f}, bottom)) {
    EXPECT_TRUE(IsClosed(DataOf(piece)));
    EXPECT_EQ(piece->Position(), cube->Position());
    EXPECT_EQ(piece->Tag(), "Fruit");
    EXPECT_TRUE(piece->Get<MeshCollider>()->convex);
    EXPECT_TRUE(piece->Get<RigidBody>()->useGravity);
  }
}

TEST_F(SlicerTest, AMissGivesAnEmptyPieceOrNoReport) {
  // The top face lies in the plane, and so on its negative side.
  const Plane grazing{kUp, -1};
  const auto [above, below] = Slicer::Slice(grazing, Cube());
  EXPECT_TRUE(DataOf(above).vertices.empty());
  EXPECT_EQ(DataOf(below).triangles.size(), 36u);

  int reports = 0;
  const auto count = [&](const Slicer::Pieces&) { ++reports; };
  Slicer::AsyncSlice(grazing, Cube(), count);
  // The count is read straight after the call, so a report that came later would not be seen here.
  EXPECT_EQ(reports, 0);
  Slicer::AsyncSlice({kUp, 0}, Cube(), count);
  EXPECT_EQ(reports, 1);
}

TEST_F(SlicerTest, AnObjectWithNoSettingsIsRefused) {
  EXPECT_THAT([] { Slicer::Slice({}, SceneObject::Create("Bare")); },
              testing::ThrowsMessage<EngineFault>(testing::HasSubstr("Cannot slice non sliceable object")));
}

TEST_F(SlicerTest, ACutTriangleKeepsItsAreaFacingAndUvsWhicheverCornerIsAlone) {
  for (int alone = 0; alone < 3; ++alone) {
    SCOPED_TRACE(alone);
    SlicesMetadata slice({kUp, -1}, Mesh(Triangle(alone)), false, false, true, false);
    // The cut at y = 1 leaves a tip 2 wide and 1 tall: area 1 out of 4.
    EXPECT_FLOAT_EQ(AreaFacingBack(*slice.PositiveSideMesh()), 1);
    const Mesh& lower = *slice.NegativeSideMesh();
    EXPECT_FLOAT_EQ(AreaFacingBack(lower), 3);
    // Two old corners and two cut points; the two triangles below the cut share them.
    ASSERT_EQ(lower.Vertices().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lower.Uvs()[i], Vec2(lower.Vertices()[i]));
      EXPECT_EQ(Normalized(lower.Normals()[i]), -kForward);
    }
  }
}

TEST_F(SlicerTest, NormalsAreBlendedSmoothedOrDoubledOnRequest) {
  const Mesh triangle(Triangle(0));
  const Plane plane{kUp, -1.5f};
  SlicesMetadata blended(plane, triangle, false, false, false, false, {});
  // The cut at y = 1.5 is a quarter of the way from the top corner to the lower ones, so the blend
  // from up to down is 1 - 2 x 0.25 = 0.5.
  EXPECT_THAT(blended.PositiveSideMesh()->Normals(), testing::ElementsAre(kUp, kUp * 0.5f, kUp * 0.5f));

  SlicesMetadata twoSided(plane, triangle, false, true, false, true, {});
  // Front and back have opposite signs and cancel out.
  EXPECT_FLOAT_EQ(AreaFacingBack(*twoSided.PositiveSideMesh()), 0);
  EXPECT_THAT(twoSided.PositiveSideMesh()->Normals(),
              testing::ElementsAre(-kForward, -kForward, -kForward, kForward, kForward, kForward));
}

}  // namespace
