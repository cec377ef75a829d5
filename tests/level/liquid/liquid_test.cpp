/*
 * Checks how paint colours mix and how the liquid shows it. The first tests convert and average
 * colours alone. The fixture then spawns a liquid and reads the material that it draws with: an
 * ingredient is added, stirring blends from the base to the mix, and MixBase makes the mix the new
 * base. The rest covers the rising surface, floating bodies, tinted effects and the table of
 * colour styles.
 */
#include "level/liquid/liquid.h"

#include "app/game_types.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/liquid/color_ryb.h"
#include "level/liquid/color_styles.h"
#include "level/liquid/set_ps_colors.h"
#include "level/liquid/water_bouancy.h"
#include "support/scene_test.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P3(IsRgb, r, g, b, "") {
  *result_listener << "is " << arg.r << ", " << arg.g << ", " << arg.b;
  // Alpha is ignored. The expected values have four decimals, so rounding alone may put them
  // almost 1e-4 away, which the tolerance has to allow.
  return Length(Vec3(arg.r, arg.g, arg.b) - Vec3(r, g, b)) < 2e-4f;
}

TEST(ColorRYB, ConvertsToPaint) {
  // Paint runs opposite to light: white is no paint, and black is full in all three.
  const std::pair<Color, ColorRYB> cases[] = {
      {kWhite, {0, 0, 0, 1}}, {kBlack, {1, 1, 1, 1}},  {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}},
      {kRed, {1, 0, 0, 1}},   {kYellow, {0, 1, 0, 1}}, {kBlue, {0, 0, 0.5f, 1}},
  };
  for (const auto& [color, paint] : cases) {
    EXPECT_EQ(ColorExtensions::RYB(color), paint) << color.ToHex();
  }
}

TEST(ColorRYB, MixesLikePaintAndDoesNotClamp) {
  // 0.2929 is 1 - sqrt(0.5), where the plain average below gives 0.5; the root keeps the mix
  // stronger.
  EXPECT_THAT(ColorRYB::GetAverageSqrt({kWhite, kRed}), IsRgb(1, 0.2929, 0.2929));
  // Green goes over 1 here, and blue does so below, so callers must expect values out of range.
  EXPECT_THAT(ColorRYB::GetAverageSqrt({kYellow, kBlue}), IsRgb(0.5429, 1.2929, 0.2929));
  EXPECT_THAT(ColorRYB::GetAverage({kWhite, kRed}), IsRgb(1, 0.5, 0.5));
  EXPECT_THAT(ColorRYB(kBlue).Rgb(), IsRgb(0.5, 0.5, 1.5));
}

class LiquidTest : public SceneTest {
 protected:
  LiquidTest() {
    // Has to come before Spawn, which looks up components such as Liquid by name.
    RegisterGameTypes();
    liquid = Spawn(R"({"layer": "NoCollision", "components": {
        "MeshRenderer": {"mesh": "Floor", "material": "Liquid"}, "BoxCollider": {"center": [0, -0.5, 0]},
        "Liquid": {"mr": ".", "waterLevelMin": 1, "waterLevelMax": 3}}})")
                 ->Get<Liquid>();
    // Fetched once, so the tests also rely on the liquid changing this material and not replacing
    // it.
    material = liquid->mr->SharedMaterial();
  }

  void Add(const IngredientTextures& style) {
    // The style has to be set before it is mixed; the tests then see the result through
    // SetStirProgress.
    liquid->SetFirstIngredient(style);
    liquid->Mix2ndChannel();
  }

  Ref<Liquid> liquid;
  std::shared_ptr<Material> material;
};

TEST_F(LiquidTest, AStirBlendsFromTheOldBaseToTheMix) {
  liquid->SetBaseColor({.diffuse = kWhite, .smoothness = 0});
  Add({.diffuse = kRed, .smoothness = 1});
  EXPECT_THAT(material->GetColor("_GlitterColorG"), IsRgb(0, 0, 0));
  EXPECT_EQ(material->GetFloat("_UseGlitterG"), 0);

  // Progress past 1 shows the full mix and goes no further. Smoothness 0 and 1 average to 0.5.
  liquid->SetStirProgress(1.2f);
  EXPECT_THAT(material->MainColor(), IsRgb(1, 0.2929, 0.2929));
  EXPECT_EQ(material->GetFloat("_Glossiness"), 0.5f);
  liquid->SetStirProgress(0);
  EXPECT_THAT(material->MainColor(), IsRgb(1, 1, 1));

  liquid->MixBase();
  // At progress 0 the base shows, which is now the former mix.
  liquid->SetStirProgress(0);
  EXPECT_EQ(material->MainColor(), liquid->GetCurrentColor());
}

TEST_F(LiquidTest, GlitterFadesInAndStays) {
  liquid->SetBaseColor({.diffuse = kWhite, .glitterColor = kWhite});
  Add({.diffuse = kRed, .glitter = true, .glitterColor = kYellow});
  liquid->SetStirProgress(0.5f);
  EXPECT_EQ(material->GetColor("_GlitterColorBase").a, 0.5f);
  liquid->MixBase();
  Add({.diffuse = kBlue});
  liquid->MixBase();
  // The second ingredient has no glitter, yet the base keeps what the first one brought.
  EXPECT_EQ(material->GetFloat("_UseGlitterBase"), 1);
}

TEST_F(LiquidTest, TheSurfaceEasesUpAndStopsWhenFull) {
  liquid->AddVolume(0.5f);
  RunSeconds(1);
  // The level runs from 1 to 3, so half the volume aims at 2; after a second, the easing is still
  // about 0.005 short.
  EXPECT_NEAR(liquid->Owner()->Position().y, 1.995, 0.002);
  liquid->AddVolume(7);
  // A few long frames, to show that a big step does not overshoot the top either.
  RunFrames(3, 0.3);
  EXPECT_FLOAT_EQ(liquid->Owner()->Position().y, 3);
}

TEST_F(LiquidTest, ABodyFloatsAndSplashesOnlyOnce) {
  const Ref<SceneObject> cork = Spawn(R"({"position": [0, 3, 0],
      "components": {"RigidBody": {}, "SphereCollider": {}, "WaterBouancy": {}},
      "children": {"Splash": {"base": "Brewing/Effects/Splash", "active": false}}})");
  int splashes = 0;
  cork->Get<WaterBouancy>()->onHitWater.Add([&splashes] { ++splashes; });
  RunSeconds(2);
  // Throws the floating cork up so that it falls in again; this second entry must not raise the
  // event.
  cork->Get<RigidBody>()->SetVelocity({0, 12, 0});
  RunSeconds(10);
  EXPECT_EQ(splashes, 1);
  EXPECT_TRUE(cork->FindChild("Splash")->IsActive());
  EXPECT_NEAR(cork->Position().y, 0.85, 0.15);
}

TEST_F(LiquidTest, TintsStainsByChannelAndTheRestByStyle) {
  const Ref<SceneObject> tinted = Spawn(R"({
      "components": {"SetPSColors": {"splatmapPs": ["Stain"], "colorMr": ["Lump"], "colorSolidMr": ["Solid"]}},
      "children": {"Stain": {"components": {"ParticleEmitter": {"color": [0.2, 0.3, 0.1, 0.5]}}},
                   "Lump": {"model": "brewing/Bubble"}, "Solid": {"model": "brewing/Bubble"}}})");
  tinted->Get<SetPSColors>()->SetPS(1, "NoSuchStyle");
  // Channel 1 is green, and 0.6 equals the sum 0.2 + 0.3 + 0.1 of the stain's own colour.
  EXPECT_THAT(tinted->GetInChildren<ParticleEmitter>()->StartColor(), IsRgb(0, 0.6, 0));
  EXPECT_EQ(tinted->FindChild("Lump")->Get<MeshRenderer>()->SharedMaterial()->MainColor(), kClear);
  EXPECT_EQ(tinted->FindChild("Solid")->Get<MeshRenderer>()->SharedMaterial()->MainColor(), kBlack);
  // The tints must stay on these objects and not reach the loaded material that others use.
  EXPECT_EQ(Material::Load("Prop")->MainColor(), kWhite);
}

TEST_F(LiquidTest, ColorStylesFillInAndSortTheirTypes) {
  const Ref<ColorStyles> styles = ColorStyles::Instance();
  styles->colorStyles = {{ColorType::Red, kRed}};
  // A missing type gets a style that does exist, and a log line.
  EXPECT_EQ(ColorStyles::GetColorStyle(ColorType::Blue).color, kRed);
  EXPECT_TRUE(WasLogged("No colorStyle for type: Blue"));
  styles->OnValueChanged();
  ASSERT_EQ(styles->colorStyles.size(), 8u);
  EXPECT_EQ(ColorStyles::GetDefaultColorStyle().colorType, ColorType::Safe);
  // Filling the table up to 8 types moves Red to index 2 but keeps its colour.
  EXPECT_EQ(styles->colorStyles[2].color, kRed);
}

}  // namespace
