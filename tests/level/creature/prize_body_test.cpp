/*
 * Checks that the Brewlets' bodies can be dressed and animated. Dress takes a recipe of
 * contributions, hangs the features on the body and colours its material, and the tests then read
 * the result from the scene objects. They work on copies, so the catalogue's templates stay
 * undressed.
 */
#include "level/creature/prize_body.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "level/brew_test.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_feature.h"

namespace {

using PrizeBodyTest = BrewTest;
using Type = IngredientPrizeContribution::ContributionType;
using testing::ElementsAre;
using testing::IsEmpty;

// A feature is identified by its location and theme together, not by its name.
IngredientPrizeContribution Wearing(const PrizeFeature& feature) {
  return {.contributionType = Type::Feature, .featureId = {feature.location, feature.theme}};
}

IngredientPrizeContribution Wearing(const std::string& name) {
  for (const Ref<PrizeFeature>& feature : MeshAssets::Instance()->prizeFeatures) {
    if (feature->Name() == name) {
      return Wearing(*feature);
    }
  }
  // Throws on a misspelt name, so that a test does not quietly dress a body in nothing.
  throw std::invalid_argument(name);
}

std::vector<std::string> Worn(const PrizeBody& body) {
  std::vector<std::string> names;
  for (const Ref<PrizeFeature>& feature : body.Owner()->GetAllInChildren<PrizeFeature>()) {
    names.push_back(feature->Name());
  }
  return names;
}

TEST_F(PrizeBodyTest, EveryBodyWearsEveryFeatureAndHasEveryAnimation) {
  // As many features as themes, so that a new theme without a feature is noticed here.
  ASSERT_EQ(MeshAssets::Instance()->prizeFeatures.size(), EnumValues<PrizeFeatureTheme>().size());
  for (const Ref<PrizeBody>& original : MeshAssets::Instance()->prizeBodyTypes) {
    SCOPED_TRACE(original->Name());
    const Ref<PrizeBody> body = Instantiate(original);
    EXPECT_THAT(Worn(*body), IsEmpty());
    EXPECT_FALSE(body->mallet->IsActive());
    for (const Ref<PrizeFeature>& feature : MeshAssets::Instance()->prizeFeatures) {
      // The same body is dressed again and again, so each call has to take off what the last one
      // put on.
      body->Dress({Wearing(*feature)});
      EXPECT_THAT(Worn(*body), ElementsAre(EnumName(feature->theme)));
      // A feature worn as a tail hides the body's own tail, and the next feature elsewhere must
      // bring it back.
      EXPECT_EQ(body->baseTail->IsActive(), feature->location != PrizeFeatureLocation::Tail);
    }
    for (const char* state :
         {"SkippingWalk", "Working", "Construction_01", "Construction_02", "SleepInHammock", "Run", "Fishing",
          "CatchButterflies", "GatherShrooms", "EmergeFromCauldron"}) {
      // Each trigger has the name of the state it leads to, and one frame must be enough to get
      // there.
      body->anim->SetTrigger(state);
      RunFrames(1);
      EXPECT_EQ(body->anim->CurrentState(), state);
    }
  }
}

TEST_F(PrizeBodyTest, OnlyTheFirstFeatureOfALocationIsWorn) {
  const Ref<PrizeBody> body = Instantiate(MeshAssets::GetPrizeBody("Puff"));
  // The first two share a location, so the cap is dropped. The tail sits elsewhere and is worn.
  body->Dress({Wearing("Mohawk"), Wearing("MushroomCap"), Wearing("Foxtail")});
  EXPECT_THAT(Worn(*body), ElementsAre("Mohawk", "Foxtail"));
}

TEST_F(PrizeBodyTest, FurtherColoursTakeOverBAndThenA) {
  const auto entry = [](const char* list, int index) {
    return MeshAssets::GetPrizeColor(list)->colors[index].color;
  };
  // Dresses a fresh body in the given colours, in that order, and reads the four channels from its
  // tail in the order R, G, B, A.
  const auto channelsOf = [](std::initializer_list<const char*> lists) {
    PrizeBody::Contributions recipe;
    for (const char* list : lists) {
      recipe.push_back({.contributionType = Type::Color, .colorId = {list}});
    }
    const Ref<PrizeBody> body = Instantiate(MeshAssets::GetPrizeBody("Puff"));
    body->Dress(recipe);
    const auto material = body->baseTail->Get<MeshRenderer>()->SharedMaterial();
    return std::vector{material->GetColor("_ColorR"), material->GetColor("_ColorG"),
                       material->GetColor("_ColorB"), material->GetColor("_ColorA")};
  };
  // Without any colour in the recipe the default list is used.
  EXPECT_EQ(channelsOf({}).front(), entry("DefaultBrewlet", 0));
  // Mint fills R, G and A from its entries 0, 1 and 3, and Sky's first entry takes B.
  EXPECT_THAT(channelsOf({"Mint", "Sky"}),
              ElementsAre(entry("Mint", 0), entry("Mint", 1), entry("Sky", 0), entry("Mint", 3)));
  // Sky takes B as before and Ember takes A. Cocoa comes fourth, finds no channel left and changes
  // nothing.
  EXPECT_THAT(channelsOf({"Mint", "Sky", "Ember", "Cocoa"}),
              ElementsAre(entry("Mint", 0), entry("Mint", 1), entry("Sky", 0), entry("Ember", 0)));
}

}  // namespace
