#include "app/game_types.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/save/player_data.h"
#include "level/content/curve_manager.h"
#include "level/content/level_assets.h"
#include "level/content/level_segment.h"
#include "level/content/mesh_assets_utility.h"
#include "level/content/mesh_object.h"
#include "level/creature/prize_body.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"
#include "level/wand/wand.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueTest : public SceneTest {
 protected:
  CatalogueTest() { RegisterGameTypes(); }

  static std::vector<std::string> Names(const std::vector<IngredientId>& ids) {
    return NamesOf<IngredientId>(ids, &IngredientId::name);
  }

  static PrizeBody::Contributions Recipe(const std::vector<std::string>& ingredients) {
    PrizeBody::Contributions recipe;
    for (const std::string& name : ingredients) {
      recipe.push_back(LevelAssets::GetIngredient(name)->prizeContribution);
    }
    return recipe;
  }

  static Color ColorOf(const std::string& list, int entry) {
    return MeshAssets::GetPrizeColor(list)->colors.at(entry).color;
  }

  static std::vector<Color> Channels(const PrizeBody& body) {
    const Material& skin = *body.smr.at(0)->SharedMaterial();
    return {skin.GetColor("_ColorR"), skin.GetColor("_ColorG"), skin.GetColor("_ColorB"),
            skin.GetColor("_ColorA")};
  }
};

TEST_F(CatalogueTest, LootIsWhatIsStillLockedInTheOrderOfTheTable) {
  LevelAssets& assets = *LevelAssets::Instance();
  assets.ingredientLootTable = {{{{"Dewberry"}, {"Milk"}}}, {{{"Cheese"}, {"Corn"}}}};
  assets.buildingLootTable = {{BuildingType::docks, {{"Ice"}}}};
  EXPECT_THAT(Names(assets.GetIngredientLoot(2)), ElementsAre("Milk", "Cheese"));
  EXPECT_THAT(Names(assets.GetBuildingLoot(1, BuildingType::docks)), ElementsAre("Ice"));
  EXPECT_THAT(assets.GetBuildingLoot(1, BuildingType::hammock), IsEmpty());

  PlayerData::UnlockIngredient("Milk");
  PlayerData::UnlockIngredient("Cheese");
  EXPECT_THAT(Names(assets.GetIngredientLoot(2)), ElementsAre("Corn"));
}

TEST_F(CatalogueTest, VideoChestsGoRoundTheirTableFromAnySavedIndex) {
  LevelAssets& assets = *LevelAssets::Instance();
  assets.rvChestLootTable = {{.giveWand = true, .wand = {"SunWand"}},
                             {.giveWand = false, .wand = {"SunWand"}}};
  EXPECT_TRUE(assets.GetRVChestLootTier().CanGiveWand());
  EXPECT_FALSE(assets.GetRVChestLootTier().CanGiveWand());
  PlayerData::UnlockWand("SunWand");
  EXPECT_FALSE(assets.GetRVChestLootTier().CanGiveWand());
  EXPECT_EQ(PlayerData::RVChestLootTableIdx(), 3);

  PlayerData::SetRVChestLootTableIdx(-3);
  EXPECT_EQ(&assets.GetRVChestLootTier(), &assets.rvChestLootTable[1]);
}

TEST_F(CatalogueTest, AFunnelDropsMissingLevelsButKeepsThePlaceOfUnknownOnes) {
  const Ref<LevelFunnel> funnel = LevelAssets::Funnel();
  funnel->levels = {{nullptr}, {SceneObject::Create("Nowhere")}, {Content::Template("Levels/Level02")}};
  LevelAssets::Instance()->OnValueChanged();
  EXPECT_EQ(LevelAssets::GetAmountOfLevels(), 2);
  EXPECT_FALSE(LevelAssets::GetLevel(0));
  EXPECT_EQ(LevelAssets::GetLevel(1)->Name(), "Level02");
}

TEST_F(CatalogueTest, UnknownNamesFallBackToTheFirstEntry) {
  WriteContent("templates/LevelSegments/Bend.json",
               R"({"components": {"LevelSegment": {"groupName": "Roads"}}})");
  WriteContent("templates/LevelSegments/Hill.json", R"({"components": {"LevelSegment": {}}})");
  EXPECT_THAT(LevelAssets::LevelSegmentNamesWithGroups(), ElementsAre("Roads/Bend", "Hill"));
  EXPECT_EQ(LevelAssets::GetLevelSegment("hILL")->Name(), "Hill");
  EXPECT_EQ(LevelAssets::GetLevelSegment("Gone")->Name(), "Bend");
  EXPECT_EQ(MeshAssets::GetWand(""), MeshAssets::Instance()->wands.front());
  EXPECT_EQ(&CurveManager::GetCurve("mortarpestle"), &CurveManager::GetCurve("MortarPestle"));
  EXPECT_EQ(&CurveManager::GetCurve("Gone"), &CurveManager::Instance()->curves.front().curve);

  IngredientGroupId group{"Gone"};
  EXPECT_EQ(group.IngredientGroup()->groupName, "BodyTypes");
  EXPECT_EQ(group.name, "BodyTypes");
}

TEST_F(CatalogueTest, FurtherColoursTakeOverTheLastTwoChannels) {
  const auto channels = [](const std::vector<std::string>& ingredients) {
    return Channels(*PrizeBody::Build(Recipe(ingredients), 0, nullptr));
  };
  EXPECT_EQ(channels({"Dewberry"})[0], ColorOf("DefaultBrewlet", 0));
  EXPECT_THAT(
      channels({"Dewberry", "Cheese", "Ink"}),
      ElementsAre(ColorOf("Sunny", 0), ColorOf("Sunny", 1), ColorOf("Midnight", 0), ColorOf("Sunny", 3)));
  EXPECT_THAT(
      channels({"Cheese", "Ink", "Candle", "MintLeaf", "Dewberry"}),
      ElementsAre(ColorOf("Sunny", 0), ColorOf("Sunny", 1), ColorOf("Midnight", 0), ColorOf("Ember", 0)));
}

TEST_F(CatalogueTest, ABodyWearsOneFeatureALocationAndGivesUpItsTailForAnother) {
  const Ref<PrizeBody> body = PrizeBody::Build(Recipe({"Carrot", "Ginger", "Acorn", "Chili"}), 1, nullptr);
  std::vector<PrizeFeatureTheme> shown;
  for (const PrizeBody::FeatureLocation& held : body->featureLocations) {
    if (held.transform->IsActive()) {
      shown.push_back(held.theme);
    }
  }
  EXPECT_EQ(body->Name(), "Bun_Level2");
  EXPECT_THAT(shown,
              testing::UnorderedElementsAre(PrizeFeatureTheme::BullHorns, PrizeFeatureTheme::DragonTail));
  EXPECT_FALSE(body->baseTail->IsActive());

  body->Dress(Recipe({"Acorn"}));
  EXPECT_TRUE(body->baseTail->IsActive());
  EXPECT_FALSE(PrizeBody::Build(Recipe({"Acorn"}), 0, nullptr));
}

TEST_F(CatalogueTest, GeneratedChildrenFollowTheirMeshesAndKeepTheirStencil) {
  using Utility = MeshAssets::Utility;
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  std::vector<Ref<MeshObject>> objects;
  std::vector<Ref<MeshCollider>> colliders;
  Ref<SceneObject> meshesHolder;
  Ref<SceneObject> collidersHolder;
  const auto ensure = [&](size_t count, const char* material) {
    const Utility::MeshData data{"Data", Utility::Meshes(count, Mesh::Load("Quad")), {}};
    Utility::EnsureMeshes(data, objects, colliders, meshesHolder, collidersHolder, owner,
                          Material::Load(material));
    RunFrames();
  };
  ensure(3, "Prop");
  const Ref<MeshObject> last = objects.back();
  last->SetStencilAndRenderQueue(7, 2100);

  ensure(1, "Matte");
  EXPECT_THAT(meshesHolder->Children(), ElementsAre(last->Owner()));
  EXPECT_EQ(last->GetMr()->SharedMaterial()->GetFloat("_Stencil"), 7);
  EXPECT_NE(Material::Load("Matte")->renderQueue, 2100);
}

}  // namespace
