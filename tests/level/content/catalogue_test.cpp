/*
 * Checks how the catalogue answers lookups: which loot is still to be given, how tables wrap
 * round, what unknown names give, and how meshes are turned into scene objects. The tests
 * overwrite the catalogue's tables in memory or write small templates, and then ask for entries
 * directly, without playing a level. What the player owns comes from PlayerData, so unlocking
 * something between two lookups changes the second.
 */
#include "app/game_types.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/save/player_data.h"
#include "foundation/save/player_data_util.h"
#include "foundation/save/saved_lists.h"
#include "level/content/curve_manager.h"
#include "level/content/level_assets.h"
#include "level/content/level_segment.h"
#include "level/content/mesh_assets_utility.h"
#include "level/content/mesh_object.h"
#include "level/flow/level.h"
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
};

TEST_F(CatalogueTest, LootIsWhatIsStillLockedInTheOrderOfTheTable) {
  LevelAssets& assets = *LevelAssets::Instance();
  assets.ingredientLootTable = {{{{"Dewberry"}, {"Milk"}}}, {{{"Cheese"}, {"Corn"}}}};
  assets.buildingLootTable = {{BuildingType::docks, {{"Ice"}}}};
  // The number is how many to give. Dewberry is passed over as already unlocked, Milk comes from
  // the first row and Cheese from the second, and then the two are found, so Corn is not reached.
  EXPECT_THAT(Names(assets.GetIngredientLoot(2)), ElementsAre("Milk", "Cheese"));
  EXPECT_THAT(Names(assets.GetBuildingLoot(1, BuildingType::docks)), ElementsAre("Ice"));
  // A building without a row in the table has no loot, which is not an error.
  EXPECT_THAT(assets.GetBuildingLoot(1, BuildingType::hammock), IsEmpty());

  PlayerData::UnlockIngredient("Milk");
  PlayerData::UnlockIngredient("Cheese");
  // Two are asked for but one is left. The list is then shorter, with no repeats to fill it.
  EXPECT_THAT(Names(assets.GetIngredientLoot(2)), ElementsAre("Corn"));

  // A name that the saved list holds is not given again, even one that the catalogue does not know.
  PlayerDataUtil::SetObject("unlockedIngredients", StringList{{"Gone"}});
  assets.ingredientLootTable = {{{{"Gone"}, {"Corn"}}}};
  assets.buildingLootTable = {{BuildingType::docks, {{"Gone"}, {"Ice"}}}};
  EXPECT_THAT(Names(assets.GetIngredientLoot(1)), ElementsAre("Corn"));
  EXPECT_THAT(Names(assets.GetBuildingLoot(1, BuildingType::docks)), ElementsAre("Ice"));
}

TEST_F(CatalogueTest, VideoChestsGoRoundTheirTableFromAnySavedIndex) {
  LevelAssets& assets = *LevelAssets::Instance();
  assets.rvChestLootTable = {{.giveWand = true, .wand = {"SunWand"}},
                             {.giveWand = false, .wand = {"SunWand"}}};
  // Each call reads a tier and moves the saved index on by one. The third call is at 2, and 2
  // modulo 2 is the first tier again, which by then has nothing to give because its wand is
  // unlocked.
  EXPECT_TRUE(assets.GetRVChestLootTier().CanGiveWand());
  EXPECT_FALSE(assets.GetRVChestLootTier().CanGiveWand());
  PlayerData::UnlockWand("SunWand");
  EXPECT_FALSE(assets.GetRVChestLootTier().CanGiveWand());
  EXPECT_EQ(PlayerData::RVChestLootTableIdx(), 3);

  // In C++ -3 % 2 is -1, which would read before the table. The index has to be wrapped into the
  // range, giving 1.
  PlayerData::SetRVChestLootTableIdx(-3);
  // Compares addresses, since with the wand unlocked both tiers would answer alike.
  EXPECT_EQ(&assets.GetRVChestLootTier(), &assets.rvChestLootTable[1]);
}

TEST_F(CatalogueTest, AFunnelDropsMissingLevelsButKeepsThePlaceOfUnknownOnes) {
  const Ref<LevelFunnel> funnel = LevelAssets::Funnel();
  // A null entry, an object that is no known level, and a real level.
  funnel->levels = {{nullptr}, {SceneObject::Create("Nowhere")}, {Content::Template("Levels/Level02")}};
  LevelAssets::Instance()->OnValueChanged();
  EXPECT_EQ(LevelAssets::GetAmountOfLevels(), 2);
  // The unknown level still takes up index 0 and reads as null, so Level02 stays at index 1. Only
  // the null entry was removed.
  EXPECT_FALSE(LevelAssets::GetLevel(0));
  EXPECT_EQ(LevelAssets::GetLevel(1)->Name(), "Level02");
}

TEST_F(CatalogueTest, UnknownNamesFallBackToTheFirstEntry) {
  WriteContent("templates/LevelSegments/Bend.json",
               R"({"components": {"LevelSegment": {"groupName": "Roads"}}})");
  WriteContent("templates/LevelSegments/Hill.json", R"({"components": {"LevelSegment": {}}})");
  // The group is put before the name with a slash, and left out when the segment has none.
  EXPECT_THAT(LevelAssets::LevelSegmentNamesWithGroups(), ElementsAre("Roads/Bend", "Hill"));
  // Upper and lower case do not matter in the lookup.
  EXPECT_EQ(LevelAssets::GetLevelSegment("hILL")->Name(), "Hill");
  EXPECT_EQ(LevelAssets::GetLevelSegment("Gone")->Name(), "Bend");
  EXPECT_EQ(MeshAssets::GetWand(""), MeshAssets::Instance()->wands.front());
  EXPECT_EQ(&CurveManager::GetCurve("mortarpestle"), &CurveManager::GetCurve("MortarPestle"));
  EXPECT_EQ(&CurveManager::GetCurve("Gone"), &CurveManager::Instance()->curves.front().curve);

  IngredientGroupId group{"Gone"};
  EXPECT_EQ(group.IngredientGroup()->groupName, "BodyTypes");
  // The lookup also writes the name it fell back to into the id, so the id itself changes.
  EXPECT_EQ(group.name, "BodyTypes");
}

TEST_F(CatalogueTest, GeneratedChildrenFollowTheirMeshesAndKeepTheirStencil) {
  using Utility = MeshAssets::Utility;
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  std::vector<Ref<MeshObject>> objects;
  std::vector<Ref<MeshCollider>> colliders;
  Ref<SceneObject> meshesHolder;
  Ref<SceneObject> collidersHolder;
  // Asks for a number of meshes with a given material, reusing the same lists and holders each
  // time. The frame afterwards lets removed objects disappear before the children are counted.
  const auto ensure = [&](size_t count, const char* material) {
    const MeshAssets::MeshData data{"Data", Utility::Meshes(count, Mesh::Load("Quad")), {}};
    Utility::EnsureMeshes(data, objects, colliders, meshesHolder, collidersHolder, owner,
                          Material::Load(material));
    RunFrames();
  };
  ensure(3, "Prop");
  const Ref<MeshObject> last = objects.back();
  last->SetStencilAndRenderQueue(7, 2100);

  ensure(1, "Matte");
  // Going from three to one keeps the object that was last, so the surplus is taken from the
  // front.
  EXPECT_THAT(meshesHolder->Children(), ElementsAre(last->Owner()));
  // The stencil was set while the object wore "Prop", and has to be carried over to the new
  // material.
  EXPECT_EQ(last->GetMr()->SharedMaterial()->GetFloat("_Stencil"), 7);
  // The object's settings go to a copy. Written to the shared material, they would change
  // everything else that uses it.
  EXPECT_NE(Material::Load("Matte")->renderQueue, 2100);
}

}  // namespace
