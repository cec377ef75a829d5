/*
 * Plays through every world's layout to show that it can be completed from its own contents. For
 * each world the test opens the garden with no wood or rocks, clears whatever can be reached, then
 * buys and finishes the buildings and opens the portal. Shrub kinds, built types and the loot
 * table are tallied across the worlds and compared with the full lists at the end.
 */
#include <set>

#include "engine/core/lists.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_test.h"
#include "garden/grid/garden_grid_path_finding.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_shrub.h"
#include "garden/poi/hidden_building.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"

namespace {

const Vec2Int kStartCell(1, 1);

class GardenLayouts : public GardenTest {
 protected:
  /// Finishes all the work that can be reached, with no video, until there is no more.
  void ClearWorld() {
    // The exchange reads the flag and clears it, so another pass happens only if this one did some
    // work. Cells that a pass opens up are found when the next pass asks for the reachable
    // positions again.
    for (bool didWork = true; std::exchange(didWork, false);) {
      for (const Vec2Int& cell : GardenGridPathFinding::GetAccessablePositions(kStartCell)) {
        // Work stands on the left of the || so that it still runs once didWork is true; the other
        // way round, each pass would stop at its first success.
        didWork = Work(garden->GetGardenPOI(cell)) || didWork;
      }
    }
  }

  // Returns whether anything changed, which is what ends ClearWorld. Eggs are removed rather than
  // worked, and flower beds count as no work.
  bool Work(Ref<GardenPOI> poi) {
    if (poi && poi->baseData->cellType == CellType::Egg) {
      garden->RemoveGardenPOI(poi->Cell());
      return true;
    }
    if (!poi || !poi->baseData->isReadyToExecute || poi->baseData->cellType == CellType::FlowerBed) {
      return false;
    }
    poi->SkipToExecuteComplete();
    if (const auto chest = poi.As<GardenBuriedTreasure>(); chest && !chest->data.isRV) {
      chest->ClaimReward();
    }
    return true;
  }

  /// Builds all, and pays for it and for the portal.
  void BuildWorld() {
    for (const Ref<GardenPOI>& poi : garden->pois) {
      if (const auto building = poi.As<GardenBuilding>()) {
        // The wood and rocks come from ClearWorld alone, so a refused purchase means that the
        // layout holds too little. The assertion then leaves this helper, not the test that called
        // it.
        building->Purchase();
        ASSERT_TRUE(building->data.purchased) << EnumName(building->data.buildingType);
        building->SkipToExecuteComplete();
        built.push_back(building->data.buildingType);
      }
    }
    // Crystals are handed out here, so the portal's crystal price is not part of what a world must
    // supply.
    PlayerData::SetManaCrystals(1000);
    garden->portalPOI->TappedPortal();
    EXPECT_TRUE(garden->portalPOI->IsOpen());
  }

  // Gathers over all the worlds and is not cleared between them.
  std::vector<BuildingType> built;
};

TEST_F(GardenLayouts, EachWorldCanBeFinishedFromWhatItHolds) {
  // The garden is closed before the world index changes, here and at the end of each round, so
  // that Show opens the next world.
  garden->Owner()->SetActive(false);
  GardenStore::SetEntry(0, "");
  std::set<ShrubType> grown;
  for (int worldIdx = 0; worldIdx < GardenStore::kWorldCount; ++worldIdx) {
    SCOPED_TRACE(worldIdx);
    PlayerData::SetWorldIdx(worldIdx);
    PlayerData::SetWood(0);
    PlayerData::SetRocks(0);
    garden->Show();
    for (const Ref<GardenPOI>& poi : garden->pois) {
      if (const auto plot = poi.As<HiddenBuilding>()) {
        EXPECT_EQ(plot->baseData->size, HiddenBuilding::GetSize(plot->data));
      } else if (const auto shrub = poi.As<GardenShrub>()) {
        EXPECT_EQ(shrub->baseData->size, MeshAssets::GetShrubSize(shrub->data.shrubType));
        grown.insert(shrub->data.shrubType);
      }
    }

    ClearWorld();
    EXPECT_TRUE(std::ranges::none_of(garden->pois, GardenController::IsShrub));
    BuildWorld();
    // Reach is asked for again after building, since finished buildings could cut one another off.
    const auto reach = GardenGridPathFinding::GetAccessablePositions(kStartCell);
    for (const Ref<GardenPOI>& poi : garden->pois) {
      EXPECT_TRUE(!poi.As<GardenBuilding>() || Contains(reach, poi->Cell()));
    }
    garden->Owner()->SetActive(false);
  }
  EXPECT_EQ(grown.size(), EnumValues<ShrubType>().size());
  // The match counts duplicates, so each building type must occur exactly once over all the worlds
  // together.
  EXPECT_THAT(built, testing::UnorderedElementsAreArray(EnumValues<BuildingType>()));
  EXPECT_EQ(PlayerData::LootTableIngredientCountRemaining(), 0);
}

}  // namespace
