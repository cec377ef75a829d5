/*
 * Checks the parts of rendering that must work with no graphics behind them: camera mathematics,
 * PNG reading, materials and meshes. Camera results depend on the screen size, which one test
 * changes midway. Tests on faulty content first write a file with WriteContent and then expect the
 * error to name it.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using WithoutGraphicsTest = SceneTest;

TEST_F(WithoutGraphicsTest, ScreenPointsAndRaysAgree) {
  const Ref<Camera> camera =
      Spawn(
          R"({"position": [1, 9, -8], "rotation": [40, 10, 5], "components": {"Camera": {"isMain": true}}})")
          ->Get<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  // To the right, above and 12 units ahead in the camera's own space, so the screen point must
  // carry 12 as its z.
  const Vec3 point = camera->Owner()->TransformPoint({1, 2, 12});
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_GT(onScreen.x, 300);
    EXPECT_GT(onScreen.y, 600);
    EXPECT_NEAR(onScreen.z, 12, 1e-3);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3);
    const Ray ray = camera->ScreenPointToRay(Vec2(onScreen));
    // Measured from the ray's own origin, because in an orthographic view that is not the camera's
    // position. At that distance the ray must meet the point.
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3);
  }
}

TEST_F(WithoutGraphicsTest, KeepWidthHoldsTheSidesOfANarrowScreenOnly) {
  const Ref<Camera> camera = Spawn(R"({"components": {"Camera": {"keepWidth": true}}})")->Get<Camera>();
  // Fixes a world point in the top right corner at the starting screen shape, so it has to come
  // before the sizes change.
  const Vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
  Screen::SetDrawableSize(450, 1050);
  // On the narrow screen the sides stay put, and on the wider one below it is the top that does.
  EXPECT_NEAR(camera->WorldToViewportPoint(corner).x, 1, 1e-4);
  Screen::SetDrawableSize(600, 800);
  EXPECT_NEAR(camera->WorldToViewportPoint(corner).y, 1, 1e-4);
}

TEST_F(WithoutGraphicsTest, APictureComesOutBlank) {
  const Ref<Camera> camera = SceneObject::Create("Studio")->Add<Camera>();
  camera->target = std::make_shared<RenderTexture>(32, 16);
  camera->Render();
  // Rendering, reading back and encoding all still work, and the last pixel of 32 by 16 shows that
  // the size is right.
  EXPECT_EQ(Bitmap::FromPng(camera->target->Read().ToPng())->At(31, 15), Pixel());
}

// The length is given with the bytes because they contain zeros, at which a plain C string would
// end.
TEST_F(WithoutGraphicsTest, PngFilesHaveTheirTopRowFirstAndDamagedOnesAreRefused) {
  // One pixel wide: red above blue.
  const std::string png(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02"
      "\x08\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02"
      "\xff\x01\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      70);
  // Bitmaps count rows from the bottom, so the file's first row lands at y = 1.
  EXPECT_EQ(Bitmap::FromPng(png)->At(0, 1), (Pixel{255, 0, 0, 255}));
  // Cut short or empty input gives no bitmap and throws nothing.
  EXPECT_FALSE(Bitmap::FromPng(png.substr(0, 45)));
  EXPECT_FALSE(Bitmap::FromPng(""));
}

TEST_F(WithoutGraphicsTest, OwnMaterialsLeaveSharedOnesAlone) {
  const Ref<SceneObject> object = Spawn(R"({"components": {"MeshRenderer": {"material": "Skin"}}})");
  const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
  // The copy is made while the material is still shared, so both point at the same one.
  const Ref<MeshRenderer> other = Instantiate(renderer);
  EXPECT_EQ(renderer->SharedMaterial(), other->SharedMaterial());

  renderer->OwnMaterial().SetColor("_ColorR", kBlack);
  // A second call returns the same private copy; a fresh one would have lost the black.
  EXPECT_EQ(renderer->OwnMaterial().GetColor("_ColorR"), kBlack);
  EXPECT_NE(other->SharedMaterial()->GetColor("_ColorR"), kBlack);
}

TEST_F(WithoutGraphicsTest, MaterialsBuildOnTheirBasesAndNameTheirFaults) {
  WriteContent("materials/Gold.json", R"({"base": "Prop", "properties": {"_Color": "#FF0000"}})");
  WriteContent("materials/Bad.json", R"({"base": "Prop", "blend": "Sideways"})");

  const std::shared_ptr<Material> gold = Material::Load("Gold");
  EXPECT_EQ(gold->MainColor(), (Color{1, 0, 0, 1}));
  // Comes from the base, as Gold itself sets only a colour.
  EXPECT_TRUE(gold->HasProperty("_Highlight"));
  EXPECT_FALSE(gold->HasProperty("_UseGlitterBase"));
  EXPECT_THAT([] { Material::Load("Bad"); }, ThrowsMessage<ContentError>(HasSubstr("materials/Bad.json")));
  // An unknown shader gives null, whereas a faulty material throws.
  EXPECT_EQ(Shader::Find("Missing"), nullptr);
}

TEST_F(WithoutGraphicsTest, NormalsAndTangentsFollowClockwiseFaces) {
  // A copy, as the normals and tangents are about to be overwritten.
  Mesh floor(Mesh::Load("Floor")->Data());
  EXPECT_EQ(floor.Normals().front(), kUp);
  floor.ComputeNormals();
  floor.ComputeTangents();
  // The first check read the stored normals; this one reads those worked out from the order of the
  // corners.
  EXPECT_EQ(floor.Normals().front(), kUp);
  EXPECT_EQ(Vec3(floor.Data().tangents.front()), kRight);
}

TEST_F(WithoutGraphicsTest, AMissingOrDamagedModelIsNamed) {
  WriteContent("models/Broken.glb", "glTF, but no more than that");
  EXPECT_THAT([] { Mesh::Load("Broken"); }, ThrowsMessage<ContentError>(HasSubstr("models/Broken.glb")));
  // The part's name after # is left out, since the message names the file to look for.
  EXPECT_THAT([] { Mesh::Load("Absent#Lid"); }, ThrowsMessage<ContentError>(HasSubstr("models/Absent.glb")));
}

}  // namespace
