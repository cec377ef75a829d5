/*
 * Answers lookups in the single MeshAssets instance, by name or by enum value. The static getters
 * scan its lists, so the first of two equal entries wins. They differ on a miss: GetWand falls
 * back to the first wand, the plain searches give null, and the sizes, GetShrub and the gem lookup
 * throw. Shrub names are filled in by code, so Init must run before they are read.
 */
#include "level/content/mesh_assets.h"

#include <glm/common.hpp>

#include "engine/core/text.h"
#include "garden/poi/shrub_object.h"
#include "level/content/lookup.h"
#include "level/creature/prize_body.h"
#include "level/creature/prize_feature.h"
#include "level/wand/wand.h"

namespace {

// Turns a missing record into a ContentError that names the enum value, so the getters built on it
// can read fields at once. The reference leads into the catalogue's own list.
template <class Record, class Kind>
const Record& Required(const Record* record, Kind kind) {
  if (!record) {
    throw ContentError("MeshAssets has no record for " + EnumName(kind));
  }
  return *record;
}

}  // namespace

void MeshAssets::Init() {
  // The flag is set before the work starts, so a further Init does nothing. OnValueChanged can
  // still be called directly, and then names the shrubs again.
  if (!std::exchange(isInit, true)) {
    OnValueChanged();
  }
}

// Names each shrub record after its type. There are no authoring tools to do it as values change, so it is
// done once, when the catalogue is first set up.
void MeshAssets::OnValueChanged() {
  for (ShrubMesh& shrub : shrubs) {
    shrub.name = EnumName(shrub.shrubType);
  }
}

Ref<Wand> MeshAssets::GetWand(const std::string& wandName) {
  const Ref<Wand> wand = FindNamed(Instance()->wands, wandName);
  // An unknown name is tolerated, but an empty list makes at(0) throw.
  return wand ? wand : Instance()->wands.at(0);
}

Ref<PrizeBody> MeshAssets::GetPrizeBody(const std::string& bodyName) {
  return FindNamed(Instance()->prizeBodyTypes, bodyName);
}

Ref<PrizeBody> MeshAssets::GetPrizeBody(const std::string& bodyName, int tier) {
  // Tiers count from 0 and the names from 1: "Slug" at tier 0 or below, "Slug_Level2" at tier 1,
  // "Slug_Level3" at tier 2. A missing twin gives null, with no fallback to the plain body.
  return GetPrizeBody(tier > 0 ? bodyName + "_Level" + ToText(int64_t{tier} + 1) : bodyName);
}

const PrizeColorList* MeshAssets::GetPrizeColor(const std::string& colorName) {
  return FindRecord(Instance()->prizeColors, &PrizeColorList::colorName, colorName);
}

Ref<PrizeFeature> MeshAssets::GetPrizeFeatures(PrizeFeatureLocation featureLocation,
                                               PrizeFeatureTheme theme) {
  for (const Ref<PrizeFeature>& feature : Instance()->prizeFeatures) {
    if (feature->location == featureLocation && feature->theme == theme) {
      return feature;
    }
  }
  return nullptr;
}

std::vector<std::string> MeshAssets::WandNames() {
  return NamesOf(Instance()->wands);
}

std::vector<std::string> MeshAssets::PrizeBodyNames() {
  return NamesOf(Instance()->prizeBodyTypes);
}

std::vector<std::string> MeshAssets::PrizeColorNames() {
  return NamesOf(Instance()->prizeColors, &PrizeColorList::colorName);
}

std::vector<std::string> MeshAssets::PrizeFeatureNames() {
  return NamesOf(Instance()->prizeFeatures);
}

Ref<SceneObject> MeshAssets::GetDecoration(DecorationType decorationType) {
  const Decoration* record = FindRecord(Instance()->decorations, &Decoration::decorationType, decorationType);
  return record ? record->prefab : nullptr;
}

Ref<SceneObject> MeshAssets::GetBuildingBluePrint(BuildingBlueprintType bluePrinttype) {
  const auto* record =
      FindRecord(Instance()->bluePrints, &BuildingBlueprinMesh::bluePrinttype, bluePrinttype);
  return record ? record->blueprintObj : nullptr;
}

Ref<SceneObject> MeshAssets::GetBuilding(BuildingType buldingType) {
  const BuildingMesh* record = GetBuildingData(buldingType);
  return record ? record->buildingObj : nullptr;
}

const MeshAssets::BuildingMesh* MeshAssets::GetBuildingData(BuildingType buildingType) {
  return FindRecord(Instance()->buildings, &BuildingMesh::buildingType, buildingType);
}

const MeshAssets::ShrubMesh* MeshAssets::GetShrubData(ShrubType shrubType) {
  return FindRecord(Instance()->shrubs, &ShrubMesh::shrubType, shrubType);
}

Ref<SceneObject> MeshAssets::GetGardenGemMesh(PortalGems gemType) {
  // The value is the index, so a value past the end, or a negative one made huge by the cast,
  // makes at() throw.
  return Instance()->gardenGems.at(static_cast<size_t>(gemType));
}

Vec2Int MeshAssets::GetBuildingSize(BuildingType buildingType) {
  return Required(GetBuildingData(buildingType), buildingType).size;
}

Ref<ShrubObject> MeshAssets::GetShrub(ShrubType shrubType) {
  return Required(GetShrubData(shrubType), shrubType).shrubObj->Get<ShrubObject>();
}

Vec2Int MeshAssets::GetShrubSize(ShrubType shrubType) {
  // Each axis is raised to at least 1 on its own, so (0, 3) becomes (1, 3).
  return glm::max(GetShrub(shrubType)->size, Vec2Int(1));
}
