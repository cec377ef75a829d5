/*
 * Binds the authored members of the catalogue and of its nested records to the names they carry in
 * content. LevelAssets::Describe covers the top level, and the records held in its lists are
 * described by their own Describe methods. What the catalogue works out for itself after loading
 * is left out.
 */
#include "engine/animation/animation_controller.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "foundation/effects/floating_text.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/agents/garden_super_creature.h"
#include "garden/poi/garden_poi.h"
#include "garden/screens/arrow_object.h"
#include "garden/screens/garden_building_canvas.h"
#include "garden/screens/garden_egg_canvas.h"
#include "garden/screens/garden_progress_bar.h"
#include "garden/screens/upgrade_object.h"
#include "garden/screens/upgrade_portal_canvas.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_base.h"
#include "level/liquid/water_pfx.h"
#include "level/liquid/water_pfx_multi_pos.h"
#include "level/wand/grouped_wands.h"
#include "shell/game/game_controller.h"

// A tier has no rank of its own: its place in the table decides, as GetIngredientLoot empties
// earlier tiers first. If 3 are asked for and the first tier has one left to win, the other two
// come from later tiers.
void LevelAssets::IngredientLootTier::Describe(Fields& fields) {
  fields.Value("ingredients", ingredients);
}

// The type is the key by which GetBuildingLoot finds its tier. It draws on that tier alone, so it
// may return fewer ingredients than asked for.
void LevelAssets::BuildingLootTier::Describe(Fields& fields) {
  fields.Value("buildingType", buildingType);
  fields.Value("ingredients", ingredients);
}

// The wand counts only if giveWand is set and the player does not have it yet. Table order is the
// order of handing out, and it wraps round: with 3 tiers, a saved index of 4 picks entry 1.
void LevelAssets::RVChestLootTier::Describe(Fields& fields) {
  fields.Value("giveWand", giveWand);
  fields.Value("wand", wand);
  fields.Value("rocks", rocks);
  fields.Value("wood", wood);
  fields.Value("crystals", crystals);
}

void LevelAssets::LevelFunnelData::Describe(Fields& fields) {
  fields.Value("funnelName", funnelName);
  fields.Value("funnel", funnel);
}

// The lists levelSegments, levelSequences, levels and levelFunnelNames have no line here because
// OnValueChanged fills them. Any other new member needs one, or it keeps its default whatever the
// content says.
void LevelAssets::Describe(Fields& fields) {
  fields.Value("cleanLevelPrefab", cleanLevelPrefab);
  fields.Value("ingredients", ingredients);
  // The first group has a special role: it stands in when an IngredientGroupId holds an unknown
  // name.
  fields.Value("ingredientGroups", ingredientGroups);
  fields.Value("ingredientLootTable", ingredientLootTable);
  fields.Value("buildingLootTable", buildingLootTable);
  fields.Value("rvChestLootTable", rvChestLootTable);
  fields.Value("chestCrystalRewardAmount", chestCrystalRewardAmount);
  fields.Value("chestRVCrystalRewardAmount", chestRVCrystalRewardAmount);
  // Must equal the funnelName of an entry in funnelDataList, or no funnel is in play.
  fields.Value("SelectedLevelFunnelId", SelectedLevelFunnelId);
  fields.Value("funnelDataList", funnelDataList);

  fields.Value("groupedIngredientsPrefab", groupedIngredientsPrefab);
  fields.Value("groupedWandsPrefab", groupedWandsPrefab);
  fields.Value("gameController", gameController);
  fields.Value("shapeMaterial", shapeMaterial);
  fields.Value("waterPfx", waterPfx);
  fields.Value("waterPfxMultiPos", waterPfxMultiPos);
  fields.Value("waterPfxSingle", waterPfxSingle);
  // These four share one type, so a swapped name would still compile.
  fields.Value("lockCanvas", lockCanvas);
  fields.Value("rarityCanvas", rarityCanvas);
  fields.Value("newTagCanvas", newTagCanvas);
  fields.Value("unlockRVCanvas", unlockRVCanvas);
  fields.Value("waveWandAnimController", waveWandAnimController);

  fields.Value("gardenBrewlet", gardenBrewlet);
  fields.Value("gardenSuperCreature", gardenSuperCreature);
  // From here to eggPOI the fields match the cases of GetPOI one for one. A new kind needs a
  // member, a line here and a case there.
  fields.Value("shrubPOI", shrubPOI);
  fields.Value("flowerbedPOI", flowerbedPOI);
  fields.Value("buriedTreasurePOI", buriedTreasurePOI);
  fields.Value("hiddenBuildingPOI", hiddenBuildingPOI);
  fields.Value("buildingPOI", buildingPOI);
  fields.Value("multiCellPOI", multiCellPOI);
  fields.Value("manaTreePOI", manaTreePOI);
  fields.Value("portalPOI", portalPOI);
  fields.Value("portalGemPOI", portalGemPOI);
  fields.Value("cauldronPOI", cauldronPOI);
  fields.Value("eggPOI", eggPOI);
  fields.Value("upgradePortalRVCanvas", upgradePortalRVCanvas);
  fields.Value("buildingCanvas", buildingCanvas);
  fields.Value("manatreeClaimCanvas", manatreeClaimCanvas);
  fields.Value("gardenEggCanvas", gardenEggCanvas);
  fields.Value("tapGardenCauldronCanvas", tapGardenCauldronCanvas);
  fields.Value("gardenProgressBar", gardenProgressBar);
  fields.Value("clickArrow", clickArrow);
  fields.Value("clickUpgrade", clickUpgrade);
  fields.Value("floatingText", floatingText);
}
