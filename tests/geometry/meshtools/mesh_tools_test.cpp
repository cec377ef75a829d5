/*
 * Tests the mesh and texture tools, from pure geometry up to drawn pixels. The Bezier and ear
 * clipping tests call functions on plain values and compare the results with known lengths and
 * areas. The plane and wave tests spawn components from JSON and then read back what they built,
 * in the scene or on disk. The splat test paints into a render texture and reads its pixels.
 */
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "foundation/kit_test.h"
#include "geometry/mesh_facts.h"
#include "geometry/meshtools/bezier_point.h"
#include "geometry/meshtools/bezier_util.h"
#include "geometry/meshtools/build_wave_texture.h"
#include "geometry/meshtools/ear_clipper.h"
#include "geometry/meshtools/splat_mapper.h"
#include "support/picture_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BezierTest, DrawnLinesAddUpToTheLengthOfAQuarterCircle) {
  float length = 0;
  // The two control points are absolute positions, each 0.5523 along the tangent from its end,
  // which approximates a unit quarter circle.
  BezierUtil::DrawBezier(kRight, kUp, {1, 0.5523f, 0}, {0.5523f, 1, 0}, 50,
                         [&](Vec3 from, Vec3 to) { length += Distance(from, to); });
  EXPECT_NEAR(length, kPi / 2, 1e-3);
}

TEST(BezierTest, HandlesAreTiedByTheirTypeAndCurvesShareTheirEnds) {
  using Type = BezierPoint::BezierHandleType;
  const std::pair<Type, Vec3> cases[] = {
      {Type::Mirror, {0, 0, -2}}, {Type::Linear, {0, 0, -3}}, {Type::Broken, {3, 0, 0}}};
  std::vector<BezierPoint> points;
  for (const auto& [type, handleIn] : cases) {
    BezierPoint point{.handleType = type, .position = Vec3(points.size(), 0, 0)};
    // The order matters: setting the outgoing handle last is what adjusts the incoming one. Mirror
    // copies its length, 2, Linear turns it opposite but keeps its length, 3, and Broken leaves it
    // alone.
    point.SetHandleIn({3, 0, 0});
    point.SetHandleOut({0, 0, 2});
    EXPECT_THAT(point.handleOut(), IsAt(0, 0, 2));
    EXPECT_THAT(point.handleIn(), IsWithin(1e-3, handleIn));
    points.push_back(point);
  }
  // Each curve adds 9 samples after a shared start: 2 * 9 + 1 = 19 when open, and 3 * 9 + 1 = 28
  // when closed.
  EXPECT_EQ(BezierPoint::GetCurve(points, false).size(), 19u);
  const std::vector<Vec3> loop = BezierPoint::GetCurve(points, true);
  ASSERT_EQ(loop.size(), 28u);
  EXPECT_THAT(loop[9], IsAt(1, 0, 0));
  EXPECT_THAT(loop.back(), IsAt(0, 0, 0));
  EXPECT_THAT(BezierPoint::GetCurve({}, true), IsEmpty());
}

TEST(EarClipperTest, TrianglesOfAConcaveLoopFaceUpAndCoverItOnce) {
  EXPECT_THAT(EarClipper::Triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), ElementsAre(3, 2, 0, 2, 1, 0));
  EXPECT_THAT(EarClipper::Triangulate({{0, 0}, {1, 0}}), IsEmpty());

  const std::vector<Vector2z> cup{{0, 0}, {5, 0}, {5, 4}, {4, 4}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  const std::vector<int> indices = EarClipper::Triangulate(cup);
  float area = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vector2z first = cup[indices[i]];
    const float facingUp =
        Cross((cup[indices[i + 1]] - first).vector3(), (cup[indices[i + 2]] - first).vector3()).y / 2;
    // No triangle may face down, or its negative area could hide an overlap in the sum, which is
    // the 5 by 4 outline less the 3 by 3 notch.
    EXPECT_GE(facingUp, 0);
    area += facingUp;
  }
  EXPECT_FLOAT_EQ(area, 20 - 9);
}

using MeshToolsTest = KitTest;

TEST_F(MeshToolsTest, APlaneIsSplitFiftyWaysAndItsColliderCoversIt) {
  const Ref<SceneObject> plane =
      Spawn(R"({"components": {"MeshRenderer": {"material": "Prop"}, "MeshCollider": {},
    "MeshBuild": {"autoInit": true, "splitsX": 3, "scaleX": 2, "scaleY": 4, "setTextureSize": true}}})");
  RunFrames();
  const Ref<MeshRenderer> renderer = plane->Get<MeshRenderer>();
  // The mesh has 50 * 50 vertices even though the component asks for splitsX 3.
  EXPECT_EQ(renderer->GetMesh()->Vertices().size(), 2500u);
  EXPECT_NEAR(AreaFacing(*renderer->GetMesh(), kUp), 8, 1e-2);
  EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_TextureSize"), 100);
  // The size is set on the renderer's own material, so the loaded one must not gain the property.
  EXPECT_FALSE(Material::Load("Prop")->HasProperty("_TextureSize"));
  // The plane is centred, reaching 1 along x and 2 along z, so the rays land just inside and just
  // outside its edge.
  EXPECT_TRUE(Physics::CastRay({{0.9f, 1, -1.9f}, -kUp}));
  EXPECT_FALSE(Physics::CastRay({{1.1f, 1, 0}, -kUp}));
}

TEST_F(MeshToolsTest, AWaveIsSavedOnlyOnceBakedAndIntoAFolderThatExists) {
  Files::SetDataFolder(folder.Path());
  const auto wave =
      Spawn(R"({"components": {"BuildWaveTexture": {"size": [4, 4], "curve": [[0, -1], [1, 1]]}}})")
          ->Get<BuildWaveTexture>();
  // Without a radialSize nothing is baked, so there is no texture to save.
  wave->MakeTexture();
  EXPECT_FALSE(wave->tex);
  wave->path = ".";
  EXPECT_EQ(wave->SaveTexture(), "");

  wave->radialSize = 2;
  wave->MakeTexture();
  wave->path = "Waves";
  EXPECT_EQ(wave->SaveTexture(), "");
  Files::CreateFolder(folder.Path() + "/Waves");
  EXPECT_EQ(wave->SaveTexture(), "Assets/Waves/waveTest.png");
  const Bitmap saved = Bitmap::FromPng(Files::Read(folder.Path() + "/Waves/waveTest.png").value()).value();
  // The centre takes the curve's start, -1, as red; a pixel 2 away, at radialSize, takes its end,
  // 1, as green.
  EXPECT_THAT(saved.At(2, 2), LooksLike("#FF0000"));
  EXPECT_THAT(saved.At(0, 2), LooksLike("#00FF00"));
}

using SplatPictureTest = PictureTest;

TEST_F(SplatPictureTest, SplatsPileUpWhereTheyAreAimed) {
  SplatMapper painter;
  const auto brush = std::make_shared<Texture>(Bitmap(2, 2, Pixel::From(kWhite)));
  const std::shared_ptr<RenderTexture> map = painter.Init({64, 64}, nullptr, brush);
  painter.SplatAtCoordinate({0.25f, 0.25f}, {1, 0, 0}, 4);
  painter.SplatAtCoordinate({0.75f, 0.25f}, {0, 0, 1}, 4);
  const Bitmap painted = map->Read();
  // 0.25 * 64 = 16 and 0.75 * 64 = 48. The first splat must survive the second, and an unpainted
  // spot stays transparent.
  EXPECT_THAT(painted.At(16, 16), LooksLike("#FF0000"));
  EXPECT_THAT(painted.At(48, 16), LooksLike("#0000FF"));
  EXPECT_EQ(painted.At(16, 48).a, 0);
}
