/*
 * Ties the catalogue's members to the keys under which content names them, and tests the lists for
 * what the getters and the creature coats rely on. MeshAssets::Describe hands over whole lists,
 * while each record type here describes the fields of a single entry. The keys are plain strings
 * that repeat the members' spelling, so renaming a member does not rename its key.
 */
#include "engine/core/lists.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/material.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"
#include "level/creature/prize_feature.h"
#include "level/flow/cauldron.h"
#include "level/wand/wand.h"

// `name` has no key because OnValueChanged derives it from `shrubType` and would overwrite a value
// given here.
void MeshAssets::ShrubMesh::Describe(Fields& fields) {
  fields.Value("shrubType", shrubType);
  fields.Value("shrubObj", shrubObj);
  fields.Value("rockReward", rockReward);
  fields.Value("woodReward", woodReward);
}

void MeshAssets::Decoration::Describe(Fields& fields) {
  fields.Value("decorationType", decorationType);
  fields.Value("prefab", prefab);
}

void MeshAssets::BuildingBlueprinMesh::Describe(Fields& fields) {
  fields.Value("bluePrinttype", bluePrinttype);
  fields.Value("blueprintObj", blueprintObj);
}

void MeshAssets::BuildingMesh::Describe(Fields& fields) {
  fields.Value("buildingType", buildingType);
  fields.Value("buildingObj", buildingObj);
  fields.Value("size", size);
  fields.Value("rockCost", rockCost);
  fields.Value("woodCost", woodCost);
  fields.Value("staminaRegenMultiplier", staminaRegenMultiplier);
  fields.Value("isStaminaRegen", isStaminaRegen);
  fields.Value("rockReward", rockReward);
  fields.Value("woodReward", woodReward);
  fields.Value("crystalReward", crystalReward);
  fields.Value("ingredientReward", ingredientReward);
  fields.Value("contructDuration", contructDuration);
  fields.Value("processDuration", processDuration);
  fields.Value("processCooldown", processCooldown);
}

void MeshAssets::Describe(Fields& fields) {
  fields.Value("wandSpark", wandSpark);
  fields.Value("wandBubbles_firstTap", wandBubbles_firstTap);
  fields.Value("wandBubbles_secondTap", wandBubbles_secondTap);
  fields.Value("breakShrub_Leaves", breakShrub_Leaves);
  fields.Value("breakShrub_Wood", breakShrub_Wood);
  fields.Value("breakShrub_Rock", breakShrub_Rock);
  fields.Value("noLootChestPfx", noLootChestPfx);
  fields.Value("buyBuildingPfx", buyBuildingPfx);
  fields.Value("repairPortalPfx", repairPortalPfx);
  fields.Value("activatePortalPfx", activatePortalPfx);
  fields.Value("brewletGroundCircle", brewletGroundCircle);
  fields.Value("brewletGroundPortal", brewletGroundPortal);
  fields.Value("cauldrons", cauldrons);
  fields.Value("wands", wands);
  fields.Value("prizeBodyTypes", prizeBodyTypes);
  fields.Value("prizeColors", prizeColors);
  fields.Value("prizeFeatures", prizeFeatures);
  fields.Value("shrubs", shrubs);
  fields.Value("bluePrints", bluePrints);
  fields.Value("buildings", buildings);
  fields.Value("decorations", decorations);
  // GetGardenGemMesh uses the gem's value as an index into this list, so an entry inserted in the
  // middle shifts the model of each gem after it.
  fields.Value("gardenGems", gardenGems);
  fields.Value("claimableChest", claimableChest);
  fields.Value("claimableChestBuried", claimableChestBuried);
  fields.Value("claimableChestRV", claimableChestRV);
  fields.Value("claimableChestBuriedRV", claimableChestBuriedRV);
  fields.Value("beastiaryBlack", beastiaryBlack);
}

void MeshAssets::Check(Problems& problems) {
  // One message covers both lists. GetWand needs a first wand to fall back on when a name is
  // unknown.
  if (wands.empty() || cauldrons.empty()) {
    problems.Report("there must be at least one wand and one cauldron");
  }
  // GetPrizeColor searches Instance() and not `this`, so the catalogue must be reachable as the
  // instance by the time it is checked.
  if (!GetPrizeColor(PrizeBody::kDefaultColors)) {
    problems.Report(std::string("prizeColors lacks ") + PrizeBody::kDefaultColors);
  }
  for (const PrizeColorList& list : prizeColors) {
    // A coat needs one colour for each of its four channels, so a list of 3 or of 5 is reported,
    // by its name.
    if (list.colors.size() != 4) {
      problems.Report("the colour list " + list.colorName + " must hold 4 colours");
    }
  }
}
