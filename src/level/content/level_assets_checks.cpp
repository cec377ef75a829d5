/*
 * Validates the catalogue and gathers the findings as problems. ValidateStuff only writes to the
 * log, so Check listens to the log while it runs and forwards each error. Check then tests the
 * funnel, the groups and the loot tables directly.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "level/content/level_assets.h"
#include "level/content/lookup.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"
#include "level/ingredients/ingredient_base.h"

namespace {

// The log holds text alone, with no object to point at: each message names its ingredient or body instead,
// at the end of its text.
void ValidateContribution(const IngredientBase& ingredient) {
  const IngredientPrizeContribution& gift = ingredient.prizeContribution;
  using Type = IngredientPrizeContribution::ContributionType;
  if (gift.contributionType == Type::Body) {
    // Being listed and resolving to a value are tested apart, so one bad body name can log two
    // messages.
    if (!Contains(MeshAssets::PrizeBodyNames(), gift.bodyId.name)) {
      LogError("Missing bodyId in list " + gift.bodyId.name + "! " + ingredient.Name());
    }
    if (!gift.bodyId.Value()) {
      LogError("Missing bodyId value " + gift.bodyId.name + "! " + ingredient.Name());
    }
  } else if (gift.contributionType == Type::Color) {
    const PrizeColorList* list = gift.colorId.Value();
    if (!list) {
      // The size is read only once the list is known to exist. Exactly four colours are required:
      // a list of three logs "3/4".
      LogError("Missing colorId value " + gift.colorId.name + "! " + ingredient.Name());
    } else if (list->colors.size() != 4) {
      LogError("ColorId colors list is missing elements " + ToText(list->colors.size()) + "/4");
    }
  }
}

void ValidateLocations(const PrizeBody& body) {
  // The loop runs over the enum, so a location added there becomes required of every body.
  for (const PrizeFeatureLocation location : EnumValues<PrizeFeatureLocation>()) {
    if (!FindRecord(body.featureLocations, &PrizeBody::FeatureLocation::location, location)) {
      LogError("PrizeBody missing location " + EnumName(location) + "! " + body.Name());
    }
  }
}

void CheckIngredientNames(const std::vector<IngredientId>& ids, const std::string& list, Problems& problems) {
  for (const IngredientId& id : ids) {
    if (!id.Ingredient()) {
      problems.Report(Format("{0} names the unknown ingredient \"{1}\"", list, id.name));
    }
  }
}

}  // namespace

void LevelAssets::ValidateStuff() const {
  for (const Ref<IngredientBase>& ingredient : ingredients) {
    ValidateContribution(*ingredient);
  }
  for (const Ref<PrizeBody>& body : MeshAssets::Instance()->prizeBodyTypes) {
    ValidateLocations(*body);
  }
}

void LevelAssets::Check(Problems& problems) {
  // The listener holds a reference to problems, so it must be removed before that object goes
  // away. Messages below the error level are not forwarded.
  const EventToken listening = LogWritten().Add([&problems](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
      problems.Report(text);
    }
  });
  RunGuarded("ValidateStuff", [this] { ValidateStuff(); });
  LogWritten().Remove(listening);

  // The count comes first because it is 0 without a funnel, which keeps the second test from
  // dereferencing null. A null entry marks a level that the funnel names but the loaded levels
  // lack.
  if (GetAmountOfLevels() == 0 || Contains(Funnel()->LevelsObjects, nullptr)) {
    problems.Report("the selected funnel must list levels, all from the folder Levels");
  }
  // IngredientGroupId falls back to the first group, and GetRVChestLootTier throws on an empty
  // table.
  if (ingredientGroups.empty() || rvChestLootTable.empty()) {
    problems.Report("ingredientGroups and rvChestLootTable must not be empty");
  }
  for (const IngredientGroup& group : ingredientGroups) {
    CheckIngredientNames(group.ingredients, "the group " + group.groupName, problems);
  }
  for (const IngredientLootTier& tier : ingredientLootTable) {
    CheckIngredientNames(tier.ingredients, "ingredientLootTable", problems);
  }
  for (const BuildingLootTier& tier : buildingLootTable) {
    CheckIngredientNames(tier.ingredients, "buildingLootTable", problems);
  }
  for (const RVChestLootTier& tier : rvChestLootTable) {
    // The wand's name matters only in a tier that gives one. It is sought in the list of names
    // because WandId::Wand answers an unknown name with the first wand, which would hide the
    // mistake.
    if (tier.giveWand && !Contains(MeshAssets::WandNames(), tier.wand.name)) {
      problems.Report("rvChestLootTable names the unknown wand \"" + tier.wand.name + "\"");
    }
  }
}
