/*
 * Checks the sample creature twice: as a tree of parts built from its recipe, and as it looks in
 * the finished showcase scene. The first test needs no picture and reads meshes, materials and
 * bounds; the second loads the scene, hides what does not matter and compares colours at projected
 * points.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/picture_test.h"

namespace {

using ModelTest = SceneTest;
using ShowcaseTest = PictureTest;

TEST_F(ModelTest, PartsBecomeChildrenWhereTheRecipePutThem) {
  const Ref<SceneObject> creature = Spawn(R"({"model": "SampleCreature"})");
  const Ref<MeshRenderer> horn = creature->FindChild("Body/HornRight")->Get<MeshRenderer>();
  // A name after # picks one part of a model. Loading it again yields the very mesh the part uses,
  // as pointers are compared here.
  EXPECT_EQ(horn->GetMesh(), Mesh::Load("SampleCreature#HornRight"));
  EXPECT_EQ(horn->SharedMaterial(), Material::Load("Prop"));
  // The smallest x is above 0, so the whole horn is on the right side.
  EXPECT_GT(horn->WorldBounds().Min().x, 0);
  // It faces -z.
  EXPECT_LT(creature->FindDescendant("Eyes")->Position().z, 0);

  const std::shared_ptr<Mesh> whole = Mesh::Load("SampleCreature");
  EXPECT_NEAR(whole->LocalBounds().Max().y, horn->WorldBounds().Max().y, 0.05f);
  EXPECT_THROW(Mesh::Load("SampleCreature#Wings"), ContentError);
}

TEST_F(ShowcaseTest, TheCreatureIsMintOutlinedAndCastsAShadow) {
  Scenes::Load("Showcase");
  // Loading takes effect while frames run, so the roots are not looked up before this.
  RunFrames(3);
  // What the interface and the effects add is not the subject here.
  for (const Ref<SceneObject>& object : Scenes::Roots()) {
    object->SetActive(object->Name() == "Camera" || object->Name() == "Table" ||
                      object->Name() == "Creature");
  }
  const Bitmap picture = Renderer::Capture();
  const auto at = [&picture](Vec3 point) {
    // Projects a world point to the pixel that shows it, so the checks hold wherever the camera
    // stands.
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
    return picture.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
  };
  const Ref<SceneObject> creature = Scenes::FindObject("Creature");

  EXPECT_THAT(at(creature->TransformPoint({0, 1.5f, -0.4f})), LooksLike("#86ECD8", 12));
  EXPECT_THAT(at({1.6f, 0, -1}), LooksLike("#FFE6BD", 12));
  // Just below the creature and in its own space, where the table's light colour must come out
  // darker.
  EXPECT_THAT(at(creature->TransformPoint({0, -0.07f, -0.4f})), LooksLike("#BF9BA5", 12));
  // The outline has no fixed place to sample, so its pixels are counted over the whole picture.
  EXPECT_THAT(picture.Pixels(), testing::Contains(LooksLike("#28305D", 8)).Times(testing::Gt(1000)));
}

}  // namespace
