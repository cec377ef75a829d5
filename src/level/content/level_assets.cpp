// Loading and searching the catalogue. Its field list, its loot and its checks have files of their own.

#include "level/content/level_assets.h"

#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "level/content/level_segment.h"
#include "level/content/level_sequence.h"
#include "level/content/lookup.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"

namespace {

// Refreshes the template lists before a caller takes names from them. OnValueChanged assigns those
// lists anew, so no reference to one of their elements should be held across this call.
const LevelAssets& Reloaded() {
  LevelAssets::Instance()->OnValueChanged();
  return *LevelAssets::Instance();
}

// The flag is a pointer to a bool member, which lets one filter serve both the unlockable and the
// purchasable list. The erasure works on a copy, so the catalogue keeps all its ingredients.
std::vector<std::string> NamesOfIngredientsThatAre(bool IngredientBase::*flag) {
  std::vector<Ref<IngredientBase>> chosen = LevelAssets::Instance()->ingredients;
  std::erase_if(chosen, [flag](const Ref<IngredientBase>& ingredient) { return !(*ingredient.*flag); });
  return NamesOf(chosen);
}

// Group "A" and name "B" give "A/B", while an empty group gives "B" alone. Order and length match
// the input.
template <class T>
std::vector<std::string> NamesWithGroups(const std::vector<Ref<T>>& objects) {
  std::vector<std::string> names;
  for (const Ref<T>& object : objects) {
    names.push_back(object->groupName.empty() ? object->Name() : object->groupName + "/" + object->Name());
  }
  return names;
}

// A caller can tell the fallback from a match only by comparing names. The list must not be empty,
// or at(0) throws.
template <class T>
Ref<T> FindIgnoringCaseOrFirst(const std::vector<Ref<T>>& objects, const std::string& name) {
  for (const Ref<T>& object : objects) {
    if (EqualsIgnoreCase(object->Name(), name)) {
      return object;
    }
  }
  return objects.at(0);
}

}  // namespace

void LevelAssets::OnValueChanged() {
  levelSegments = Content::Templates<LevelSegment>("LevelSegments");
  levelSequences = Content::Templates<LevelSequence>("LevelSequences");
  // These names are derived from funnelDataList and are not a described field, so they are rebuilt
  // here.
  levelFunnelNames = NamesOf(funnelDataList, &LevelFunnelData::funnelName);
  levels = Content::Templates<Level>("Levels");
  // This comes after the levels are loaded because a funnel resolves its entries against that
  // list, through GetLevelFromResources. Without a funnel in play there is nothing to resolve.
  if (const Ref<LevelFunnel> funnel = Funnel()) {
    funnel->Init();
  }
}

// Null when no entry bears the selected name. The pointer leads into funnelDataList and holds only
// while that list is unchanged.
const LevelAssets::LevelFunnelData* LevelAssets::CurrentLevelFunnelData() const {
  return FindRecord(funnelDataList, &LevelFunnelData::funnelName, SelectedLevelFunnelId);
}

// Null both when no entry is selected and when the selected entry has no funnel set, so callers
// test the result before using it.
Ref<LevelFunnel> LevelAssets::Funnel() {
  const LevelFunnelData* data = Instance()->CurrentLevelFunnelData();
  return data ? data->funnel : nullptr;
}

Ref<IngredientBase> LevelAssets::GetIngredient(const std::string& id) {
  return FindNamed(Instance()->ingredients, id);
}

// Groups are tried in list order, so an ingredient held by two groups is credited to the earlier
// one.
const IngredientGroup* LevelAssets::GetIngredientGroupFromIngredient(const std::string& ingredientId) {
  for (const IngredientGroup& group : Instance()->ingredientGroups) {
    if (group.Holds(ingredientId)) {
      return &group;
    }
  }
  return nullptr;
}

const IngredientGroup* LevelAssets::GetIngredientGroup(const std::string& id) {
  return FindRecord(Instance()->ingredientGroups, &IngredientGroup::groupName, id);
}

Ref<GardenPOI> LevelAssets::GetPOI(CellType cellType) {
  const LevelAssets& assets = *Instance();
  // Empty is the one listed type without a point of interest, and breaks out to the null below.
  // With no default label, a compiler that checks enum switches can warn when a new cell type
  // lacks a case.
  switch (cellType) {
    case CellType::Shrub:
      return assets.shrubPOI;
    case CellType::FlowerBed:
      return assets.flowerbedPOI;
    case CellType::BuriedTreasure:
      return assets.buriedTreasurePOI;
    case CellType::HiddenBuilding:
      return assets.hiddenBuildingPOI;
    case CellType::Building:
      return assets.buildingPOI;
    case CellType::MultiCell:
      return assets.multiCellPOI;
    case CellType::ManaTree:
      return assets.manaTreePOI;
    case CellType::Portal:
      return assets.portalPOI;
    case CellType::PortalGem:
      return assets.portalGemPOI;
    case CellType::Cauldron:
      return assets.cauldronPOI;
    case CellType::Egg:
      return assets.eggPOI;
    case CellType::Empty:
      break;
  }
  return nullptr;
}

// Searches every loaded level, whereas both GetLevel overloads see only those of the funnel in
// play. LevelFunnel relies on this to turn its entries into loaded levels.
Ref<Level> LevelAssets::GetLevelFromResources(const std::string& aName) {
  return FindNamed(Instance()->levels, aName);
}

// Null without a funnel. With one, the index must lie between 0 and GetAmountOfLevels() - 1, since
// the funnel reads its list with at(), which throws outside it.
Ref<Level> LevelAssets::GetLevel(int aLevelIndex) {
  return Funnel() ? Funnel()->GetLevel(aLevelIndex) : nullptr;
}

Ref<Level> LevelAssets::GetLevel(const std::string& aLevelName) {
  return Funnel() ? Funnel()->GetLevel(aLevelName) : nullptr;
}

// 0 means either an empty funnel or none at all, so a count above 0 also proves that a funnel
// exists.
int LevelAssets::GetAmountOfLevels() {
  return Funnel() ? Funnel()->GetAmountOfLevels() : 0;
}

Ref<LevelSegment> LevelAssets::GetLevelSegment(const std::string& segmentName) {
  return FindIgnoringCaseOrFirst(Instance()->levelSegments, segmentName);
}

Ref<LevelSequence> LevelAssets::GetLevelSequence(const std::string& sequenceName) {
  return FindIgnoringCaseOrFirst(Instance()->levelSequences, sequenceName);
}

std::vector<std::string> LevelAssets::UnlockableIngredients() {
  return NamesOfIngredientsThatAre(&IngredientBase::isUnlockable);
}

std::vector<std::string> LevelAssets::PurchasableIngredients() {
  return NamesOfIngredientsThatAre(&IngredientBase::isPurchasable);
}

std::vector<std::string> LevelAssets::IngredientNames() {
  return NamesOf(Instance()->ingredients);
}

std::vector<std::string> LevelAssets::IngredientGroupNames() {
  return NamesOf(Instance()->ingredientGroups, &IngredientGroup::groupName);
}

std::vector<std::string> LevelAssets::LevelNames() {
  return NamesOf(Reloaded().levels);
}

std::vector<std::string> LevelAssets::LevelNamesWithGroups() {
  return NamesWithGroups(Reloaded().levels);
}

std::vector<std::string> LevelAssets::LevelSegmentNames() {
  return NamesOf(Reloaded().levelSegments);
}

std::vector<std::string> LevelAssets::LevelSegmentNamesWithGroups() {
  return NamesWithGroups(Reloaded().levelSegments);
}

std::vector<std::string> LevelAssets::LevelSequenceNames() {
  return NamesOf(Reloaded().levelSequences);
}

std::vector<std::string> LevelAssets::LevelSequenceNamesWithGroups() {
  return NamesWithGroups(Reloaded().levelSequences);
}
