/*
 * Cuts closed meshes with planes and checks that nothing is lost: volume, mass and closed
 * surfaces. CuttableTest cuts scene objects, where each cut keeps one piece, adds another and
 * reports both; MeshCutTest calls CutMesh directly and measures the new faces. The colour kFlesh
 * marks those faces, so that CapArea can tell them from the old surface.
 */
#include "engine/physics/cuttable.h"

#include "engine/core/random.h"
#include "engine/physics/mesh_cut.h"
#include "engine/physics/physics_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_meshes.h"

namespace {

const Color kFlesh{1, 0.5f, 0, 1};

MeshData Ring() {
  // The outline returns to its first point, which closes the tube. It runs from radius 1 to 2 and
  // is 1 high.
  return Lathe({{2, -0.5f}, {2, 0.5f}, {1, 0.5f}, {1, -0.5f}, {2, -0.5f}}, 16);
}

/// The area of the triangles in the flesh colour; negative for each that faces against its normal.
float CapArea(const MeshData& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.triangles[i + k]]; };
    if (mesh.colors[mesh.triangles[i]] == kFlesh) {
      // The cross product is twice the triangle's area, and a unit normal on the same side keeps
      // it positive, hence the halving below. Colour and normal are read from the first corner
      // alone.
      const float facing =
          Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.triangles[i]]);
      EXPECT_GT(facing, -1e-4f);
      area += facing / 2;
    }
  }
  return area;
}

class CuttableTest : public PhysicsFixture {
 protected:
  static Ref<Cuttable> Loaf(MeshData data) {
    const Ref<SceneObject> object = Kinematic<BoxCollider>({1, 2, 3})->Owner();
    object->Add<MeshRenderer>()->SetMesh(std::make_shared<Mesh>(std::move(data)));
    object->Add<CutMassSharer>();
    object->Get<RigidBody>()->mass = 6;
    return object->Add<Cuttable>();
  }

  static const MeshData& DataOf(Ref<Cuttable> piece) { return piece->Get<MeshRenderer>()->GetMesh()->Data(); }
};

TEST_F(CuttableTest, SuccessiveCutsKeepVolumeAndMassAndEveryPieceClosed) {
  const Ref<Cuttable> loaf = Loaf(Ring());
  loaf->Owner()->SetEulerAngles({20, 30, 0});
  loaf->Owner()->SetLocalScale({1.5f, 1, 0.8f});
  // Volumes are taken from the mesh data, before turning and scaling, so own / volume is a share
  // that does not depend on the object's transform.
  const float volume = EnclosedVolume(DataOf(loaf));

  RandomStream random(3);
  size_t reports = 0;
  for (int cut = 0; cut < 5; ++cut) {
    const Plane plane = Plane::Through(Vec3(1, 2, 3) + random.InsideUnitSphere(), random.OnUnitSphere());
    // The list is made before the loop, so pieces added by this cut are not cut again by the same
    // plane.
    for (const Ref<Cuttable>& piece : Scenes::FindAll<Cuttable>()) {
      piece->Cut(plane, [&](const CutReport& report) {
        ++reports;
        EXPECT_EQ(report.kept, piece->Owner());
        // Sums the signed distances of a piece's corners from the plane, in world space as the
        // plane is. The kept and added pieces must give opposite signs, so their product is
        // negative.
        const auto side = [&](Ref<SceneObject> object) {
          const std::vector<Vec3>& vertices = object->Get<MeshCollider>()->mesh->Vertices();
          float sum = 0;
          for (const Vec3& vertex : vertices) {
            sum += plane.DistanceTo(object->TransformPoint(vertex));
          }
          return sum;
        };
        EXPECT_LT(side(report.kept) * side(report.added), 0);
      });
    }
  }

  const std::vector<Ref<Cuttable>> pieces = Scenes::FindAll<Cuttable>();
  EXPECT_GE(pieces.size(), 6u);
  EXPECT_EQ(pieces.size(), reports + 1);
  float totalVolume = 0;
  for (const Ref<Cuttable>& piece : pieces) {
    const float own = EnclosedVolume(DataOf(piece));
    EXPECT_TRUE(IsClosed(DataOf(piece)));
    EXPECT_TRUE(piece->Get<MeshCollider>()->convex);
    EXPECT_FALSE(piece->Get<BoxCollider>()->IsEnabled());
    EXPECT_NEAR(piece->Get<RigidBody>()->mass, 6 * own / volume, 1e-3f);
    totalVolume += own;
  }
  EXPECT_NEAR(totalVolume, volume, 1e-3f);
}

TEST_F(CuttableTest, AMissOrASliverChangesAndReportsNothing) {
  const Ref<Cuttable> loaf = Loaf(CubeMesh());
  // The cube reaches from x = 0 to 2 in the world. The first plane misses it, the second only
  // touches its face, and the third would split off a slice 0.02 thick.
  for (const float x : {5.0f, 2.0f, 1.98f}) {
    loaf->Cut(Plane::Through({x, 0, 0}, kRight), [](const CutReport&) { ADD_FAILURE(); });
  }
  EXPECT_EQ(Scenes::FindAll<Cuttable>().size(), 1u);
  EXPECT_FLOAT_EQ(EnclosedVolume(DataOf(loaf)), 8);
}

TEST(MeshCutTest, CapsFillExactlyTheCutFace) {
  // The area of a regular 16-gon of radius 1: 16 triangles of sin(2 * pi / 16) / 2 each. The
  // ring's cut face is the one of radius 2, four times as large, less this one.
  const float sixteenGon = 8 * std::sin(kPi / 8);
  const struct {
    const char* what;
    MeshData mesh;
    Plane plane;
    float area;
  } cases[] = {
      {"a hole", Ring(), {kUp, 0}, sixteenGon * (4 - 1)},
      {"two islands, through vertices", Ring(), {kRight, 0}, 2},
      {"along edges", CubeMesh(), {Normalized(Vec3(1, 1, 0)), 0}, 4 * std::sqrt(2.0f)},
      {"a concave face", Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 16), {kForward, 0}, 6},
  };
  for (const auto& [what, mesh, plane, area] : cases) {
    SCOPED_TRACE(what);
    const std::optional<MeshHalves> halves = CutMesh(mesh, plane, kFlesh);
    ASSERT_TRUE(halves);
    for (const MeshData& half : {halves->front, halves->back}) {
      EXPECT_TRUE(IsClosed(half));
      EXPECT_NEAR(CapArea(half), area, 0.01f);
    }
  }
}

}  // namespace
