/*
 * Draws small scenes of flat squares and compares single pixels, draw counts and whole pictures
 * with what the renderer should give. Most tests spawn squares with Square and read colours with
 * At, which captures the screen anew, so a change made between two calls shows in the second.
 * Renderer::Statistics describes the latest capture and has to be read after it. Other tests
 * bypass the screen and read back a render texture, a blit or a saved screenshot.
 */
#include <algorithm>
#include <array>

#include "engine/assets/content_files.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/program.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "support/picture_test.h"

namespace {

using testing::Not;

/// Stands for a canvas: two blue tiles in a row, then the models below it, clipped to x < 45.
class ClippingOverlay : public Drawable {
 public:
  bool IsOverlay() const override { return true; }
  bool IsGroup() const override { return true; }

  void Draw(DrawList& list) override {
    for (const float left : {0.0f, 45.0f}) {
      const auto corner = [left](float x, float y) {
        return BatchVertex{{left + x, y, 0}, {}, {0, 0, 1, 1}};
      };
      // The corners run bottom left, top left, top right, bottom right, and the triangles 0 1 2
      // and 0 2 3 share the diagonal.
      const std::array corners{corner(0, 0), corner(0, 100), corner(45, 100), corner(45, 0)};
      list.AddBatch(corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3}, *material, &white);
    }
    // Pushed after the tiles so that it cuts the models alone: the second tile lies wholly at x >=
    // 45 and would vanish under it.
    list.PushClip({0, 0, 45, 160});
    for (const Ref<MeshRenderer>& model : Owner()->GetAllInChildren<MeshRenderer>()) {
      list.AddNested(*model);
    }
    list.PopClip();
  }

 private:
  // Unlike "UI" it tests depth, which the scene behind the overlay must not have left.
  std::shared_ptr<Material> material = Material::Load("ParticleAlpha");
  Texture white{Bitmap(1, 1, {255, 255, 255, 255})};
};

/// A black screen of 90 by 160 pixels, ten to the unit, with the origin in its middle.
class DrawingTest : public PictureTest {
 protected:
  DrawingTest() : PictureTest(90, 160) {}

  /// A square 4 units across. `material` is the members of its JSON.
  Ref<MeshRenderer> Square(Vec3 position, const std::string& color,
                           const std::string& material = R"("base": "Unlit")") {
    // The text is pasted into JSON unescaped. The four closing braces end the material, the
    // MeshRenderer, the components and the object.
    const Ref<SceneObject> object =
        Spawn(R"({"scale": 4, "components": {"MeshRenderer": {"mesh": "Quad", "tint": ")" + color +
              R"(", "material": {)" + material + "}}}}");
    object->SetPosition(position);
    return object->Get<MeshRenderer>();
  }

  // Takes world units from the middle of the screen, y upwards: At(0, 3) reads pixel (45, 110).
  // Every call renders a whole capture.
  static Pixel At(float x, float y) {
    return Renderer::Capture().At(45 + RoundToInt(x * 10), 80 + RoundToInt(y * 10));
  }

  // An orthographic size of 8 is half the height, so 16 units fill 160 pixels. Half the width is
  // then 4.5 units. The camera looks along +z, so a smaller z is nearer.
  Ref<Camera> camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera":
      {"isMain": true, "orthographic": true, "orthographicSize": 8, "clearColor": "#000000"}}})")
                           ->Get<Camera>();
};

TEST_F(DrawingTest, EveryShaderCompilesInEveryVariant) {
  for (const std::string& name : ContentFiles::List("shaders", ".glsl")) {
    // The two low bits of the number switch the two options, so 0 to 3 covers all their
    // combinations. Files under include/ are skipped, being no shaders of their own.
    for (int variant = 0; variant < 4 && !name.starts_with("include/"); ++variant) {
      EXPECT_TRUE(Shader::Load(name)->Compiled({(variant & 1) != 0, (variant & 2) != 0}).IsUsable()) << name;
    }
  }
}

TEST_F(DrawingTest, PrimingWithEveryMaterialLeavesThePictureAsItWas) {
  // Any blend or depth state that priming left behind would change how this square is drawn the
  // second time.
  Square({0, 0, 0}, "#FF0000", R"("base": "Unlit", "blend": "Alpha")");
  const Bitmap before = Renderer::Capture();
  for (const std::string& name : ContentFiles::List("materials", ".json")) {
    Renderer::Prime(*Material::Load(name));
  }
  const Bitmap after = Renderer::Capture();
  EXPECT_TRUE(std::ranges::equal(before.Pixels(), after.Pixels()));
  EXPECT_THAT(At(0, 0), LooksLike("#FF0000"));
}

TEST_F(DrawingTest, ShadersStillCompileAndDrawAfterTheCompilerIsReleased) {
  Square({0, 0, 0}, "#FF0000");
  Renderer::ReleaseCompiler();
  // Built after the release, so its source cannot have been compiled before.
  const Shader fresh("Fresh", R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition, 1.0); }
#else
out vec4 oColor;
void main() { oColor = vec4(1.0); }
#endif
)");
  EXPECT_TRUE(fresh.Compiled({}).IsUsable());
  EXPECT_THAT(At(0, 0), LooksLike("#FF0000"));
}

TEST_F(DrawingTest, SolidsHideWhatIsBehindAndTransparentThingsBlendFromFarToNear) {
  const std::string blended = R"("base": "Unlit", "blend": "Alpha", "queue": 3000, "depthWrite": false)";
  // The nearer blue square is made before the farther green one. Drawing in order of creation
  // would therefore give the wrong mixture.
  Square({0, 3, -2}, "#0000FF80", blended);
  const Ref<MeshRenderer> farther = Square({0, 3, -1}, "#00FF0080", blended);
  Square({0, 0, 0}, "#FF0000");
  Square({0, -3, 1}, "#FFFFFF");

  EXPECT_THAT(At(0, -1.5f), LooksLike("#FF0000"));
  EXPECT_THAT(At(0, -4), LooksLike("#FFFFFF"));
  // Red under half green is #808000, and half blue over that is #404080.
  EXPECT_THAT(At(0, 1.5f), LooksLike("#404080"));
  // The sorting order outranks distance: green now goes over the blue, and #800080 becomes
  // #408040.
  farther->sortingOrder = 1;
  EXPECT_THAT(At(0, 1.5f), LooksLike("#408040"));
}

TEST_F(DrawingTest, BacksAreCulledButAMirroredFrontIsNot) {
  Square({0, 3, 0}, "#FF0000")->Owner()->SetEulerAngles({0, 180, 0});
  // A negative scale reverses the winding of the triangles although the front still faces the
  // camera, so culling has to allow for it.
  Square({0, -3, 0}, "#FF0000")->Owner()->SetLocalScale({-4, 4, 4});
  EXPECT_THAT(At(0, 3), LooksLike("#000000"));
  EXPECT_THAT(At(0, -3), LooksLike("#FF0000"));
}

TEST_F(DrawingTest, OnlyWhatTheCameraCanSeeIsDrawn) {
  // Spans x from 4 to 8 and so just reaches into the view, which ends at 4.5. The next square
  // starts at 6, and the third is behind the camera.
  Square({6, 0, 0}, "#FF0000");
  Square({8, 0, 0}, "#FF0000");
  Square({0, 0, -20}, "#FF0000");
  Square({0, 0, 0}, "#FF0000")->SetEnabled(false);
  Square({0, 0, 0}, "#FF0000")->Owner()->SetLayer(1);
  camera->layers = LayerMask::Of({"Default"});

  EXPECT_THAT(At(4.3f, 0), LooksLike("#FF0000"));
  // Counts the capture made by At just above: one square of two triangles.
  EXPECT_EQ(Renderer::Statistics().draws, 1);
  EXPECT_EQ(Renderer::Statistics().triangles, 2);
}

TEST_F(DrawingTest, AStencilAndAPlaneClip) {
  // Marks x from -4 to 0 in the stencil without leaving colour. Its early queue puts it before the
  // square it masks, and without depth writes it does not hide that square, which lies behind it.
  Square({-2, 0, 0}, "#FFFFFF", R"("base": "Unlit", "queue": 1000, "colorWrite": false, "depthWrite": false,
      "stencil": "Write", "properties": {"_Stencil": 99})");
  // The plane keeps points where y - 0.5 is not negative: y = 1 gives 0.5 and stays, y = 0 gives
  // -0.5 and is cut.
  Square({0, 0, 1}, "#00FF00", R"("base": "Unlit", "stencil": "Equal",
      "properties": {"_Stencil": 99, "_Plane": [0, 1, 0, -0.5]})");

  EXPECT_THAT(At(-1, 1), LooksLike("#00FF00"));
  EXPECT_THAT(At(1, 1), LooksLike("#000000"));
  EXPECT_THAT(At(-3, 1), LooksLike("#000000"));
  EXPECT_THAT(At(-1, 0), LooksLike("#000000"));
}

TEST_F(DrawingTest, AnAppendedMaterialDrawsTheMeshAgain) {
  const Ref<MeshRenderer> square = Square({0, 0, 0}, "#FF0000");
  square->AppendMaterial(Material::Load("FlashAdditive"));
  // Half of white added to red gives #FF8080. The value goes into the renderer's own copy, so the
  // loaded material still holds 0 below.
  square->OwnMaterials().back()->SetFloat("_Fade", 0.5f);
  EXPECT_THAT(At(0, 0), LooksLike("#FF8080"));
  EXPECT_EQ(Material::Load("FlashAdditive")->GetFloat("_Fade"), 0);

  square->RemoveLastMaterial();
  EXPECT_THAT(At(0, 0), LooksLike("#FF0000"));
}

TEST_F(DrawingTest, LightsChangeTheSceneButNotTheBestiary) {
  Square({0, 3, 0}, "#C0C0C0", R"("base": "Skin")");
  Square({0, -3, 0}, "#C0C0C0", R"("base": "Skin", "shader": "Skin_Beastiary")");
  const Pixel lit = At(0, 3);
  const Ref<Light> main = SceneObject::Create("Sun")->Add<Light>();
  // With no light in the scene, skin looks just as it does under a light with default settings.
  EXPECT_EQ(At(0, 3), lit);

  // A light that exists but is switched off does not bring that default back; the skin goes dark.
  main->SetEnabled(false);
  const Pixel dark = At(0, 3);
  EXPECT_LT(dark.g, lit.g / 2);
  EXPECT_EQ(At(0, -3), lit);

  Spawn(R"({"position": [0, 3, -2], "components": {"Light": {"kind": "Point", "color": "#00FF00"}}})");
  EXPECT_GT(At(0, 3).g, dark.g + 60);
  // A green light must leave red alone, which also shows that the dark base has not shifted.
  EXPECT_EQ(At(0, 3).r, dark.r);
}

TEST_F(DrawingTest, AGroupMergesItsBatchesAndClipsTheModelsBelowIt) {
  // Almost touches the camera, so its depth would hide the overlay if it were kept.
  Square({0, 0, -9}, "#FFFFFF");
  const Ref<SceneObject> model = Square({45, 80, 0}, "#FF0000")->Owner();
  // Inside the overlay a unit is a pixel: the model covers x from 30 to 60, and the clip at 45
  // cuts it in half.
  model->SetLocalScale(Vec3(30));
  model->SetParent(SceneObject::Create("Overlay")->Add<ClippingOverlay>()->Owner());

  EXPECT_THAT(At(-0.2f, 0), LooksLike("#FF0000"));
  EXPECT_THAT(At(0.2f, 0), LooksLike("#0000FF"));
  // The white square, both tiles as one batch, and the model, which its group draws and which is
  // not drawn again by itself.
  EXPECT_EQ(Renderer::Statistics().draws, 3);
}

TEST_F(DrawingTest, DrawablesAreTakenWhileTheyRunInTheOrderTheyWereMade) {
  const Ref<MeshRenderer> first = Square({0, 0, 0}, "#FFFFFF");
  const Ref<MeshRenderer> second = Square({0, 0, 0}, "#FF0000");
  const auto placeOf = [](const Ref<MeshRenderer>& drawable) {
    const std::vector<Drawable*> all = Drawable::TopLevel();
    return std::ranges::find(all, drawable.Pointer()) - all.begin();
  };
  first->SetEnabled(false);
  second->Owner()->SetActive(false);
  EXPECT_EQ(Drawable::TopLevel().size(), 0);

  // Switched back on in reverse, to show that the place follows creation and not the latest
  // enabling.
  second->Owner()->SetActive(true);
  first->SetEnabled(true);
  EXPECT_EQ(placeOf(first), 0);
  EXPECT_EQ(placeOf(second), 1);
  Destroy(first->Owner());
  // Destruction waits for the end of a frame, so the list is only shorter after this.
  RunFrames();
  EXPECT_EQ(placeOf(second), 0);
}

TEST_F(DrawingTest, EdgesAreSmoothExceptAtTheLowestQuality) {
  // The right edge is at 2.05 units, or pixel 65.5, so pixel 65 is half covered.
  Square({0.05f, 0, 0}, "#FFFFFF");
  EXPECT_THAT(At(2, 0), LooksLike("#808080"));
  Device::SetQualityLevel(Device::kLowestQuality);
  // Without smoothing the pixel is either black or white, and both are further than 100 from the
  // grey.
  EXPECT_THAT(At(2, 0), Not(LooksLike("#808080", 100)));
}

TEST_F(DrawingTest, AnIconComesOutTheRightWayUpWithCleanEdges) {
  Square({-2.05f, 4, 0}, "#FF8000");
  camera->clearColor = kClear;
  camera->target = std::make_shared<RenderTexture>(160, 160);
  camera->Render();

  const Bitmap icon = Bitmap::FromPng(camera->target->Read().ToPng()).value();
  EXPECT_THAT(icon.At(60, 120), LooksLike("#FF8000"));
  // The edge falls at 80 - 0.5 = 79.5, so this pixel is half covered. Only its alpha halves; the
  // colour is not darkened by the clear background.
  EXPECT_THAT(icon.At(79, 120), LooksLike("#FF800080"));
  // This pixel would be orange if the picture were upside down, and the next one if it were
  // mirrored.
  EXPECT_EQ(icon.At(60, 40).a, 0);
  EXPECT_EQ(icon.At(100, 120).a, 0);
}

TEST_F(DrawingTest, BlitsCopyATextureAsItIsEditedAndPaintThroughAMaterial) {
  Texture source(Bitmap(8, 8, {0, 0, 255, 128}));
  RenderTexture copy(8, 8, false);
  Renderer::Blit(source, copy);
  // Edit has to make the next blit use the new pixels, although the texture was already drawn
  // once.
  source.Edit().At(0, 7) = {0, 255, 0, 255};
  Renderer::Blit(source, copy);

  Material stamp(Shader::Find("Unlit/SplatMap"));
  stamp.SetMainColor({1, 0, 0, 1});
  // In fractions of the texture: 0.75 * 8 = 6 and 0.25 * 8 = 2, the pixel checked for red below.
  stamp.SetVector("_Coordinate", {0.75f, 0.25f, 0, 0});
  stamp.SetFloat("_SizeDivisor", 4);
  RenderTexture painted(8, 8, false);
  Renderer::Blit(copy, painted, &stamp);

  const Bitmap result = painted.Read();
  EXPECT_THAT(result.At(0, 7), LooksLike("#00FF00"));
  // Half transparent blue arrives with its alpha intact, so a blit replaces pixels and does not
  // blend them.
  EXPECT_THAT(result.At(0, 0), LooksLike("#0000FF80"));
  EXPECT_THAT(result.At(6, 2), LooksLike("#FF0000"));
}

TEST_F(DrawingTest, ATextureShownSmallerShowsTheMeanOfItsPixels) {
  // Odd sizes, whose smaller levels round down, and one bright pixel that the middle of the picture misses.
  for (const auto& [width, height] : {std::pair{4, 4}, {5, 3}, {1, 4}}) {
    Bitmap picture(width, height, {0, 0, 0, 255});
    picture.At(0, 0) = {255, 255, 255, 255};
    const Texture texture(picture, {.mipmaps = true});
    RenderTexture shown(1, 1, false);
    Renderer::Blit(texture, shown);
    // 5 by 3 shrinks to 2 by 1 and then to 1 by 1, so the corner weighs a quarter and then a half:
    // 255 / 8 = 31. The 4 by 4 picture gives 255 / 16 = 15.
    const int expected = 255 / (width == 5 ? 8 : width * height);
    EXPECT_NEAR(shown.Read().At(0, 0).r, expected, 3) << width << " by " << height;
  }
}

TEST_F(DrawingTest, AChangedMeshIsDrawnAnewAndABrokenOneNotAtAll) {
  const Ref<MeshRenderer> square = Square({0, 0, 0}, "#FF0000");
  // A copy, so that the edits below do not reach the loaded quad.
  const auto mesh = std::make_shared<Mesh>(square->GetMesh()->Data());
  square->SetMesh(mesh);
  EXPECT_THAT(At(0, 3), LooksLike("#000000"));

  // Twice as wide as before, at scale 4 it reaches from -4 to 4 and now covers y = 3.
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  EXPECT_THAT(At(0, 3), LooksLike("#FF0000"));
  // With four vertices the index 4000 points at nothing. The valid first triangle is dropped along
  // with the broken one.
  mesh->SetTriangles({0, 1, 2, 0, 2, 4000});
  EXPECT_THAT(At(0, 3), LooksLike("#000000"));
}

TEST_F(DrawingTest, AScreenshotIsTakenEvenOnAFrameThatIsNotDrawn) {
  Square({0, 4, 0}, "#FF0000");
  // Only asks for the picture; the file is read after a frame has run.
  Renderer::SaveScreenshot(folder / "shot.png");
  RunFrames();
  EXPECT_THAT(Bitmap::FromPng(Files::Read(folder / "shot.png").value())->At(45, 120), LooksLike("#FF0000"));
}

}  // namespace
