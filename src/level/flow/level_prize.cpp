/*
 * Turns what went into the pot into a saved Brewlet and then wins the level. Hatch runs the whole
 * sequence: CreatePrize brews or merges, SavePrize stores the result, and the camera and the win
 * follow. The steps hand data on through members: addedIngredients or addedBrewletIds go in;
 * prize, savedBrewletId and manaCrystalsEarned come out. Their order matters, since SavePrize
 * reads addedIngredients, and the crystals are given after it has set their number.
 */
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "garden/poi/rewards.h"
#include "level/content/level_assets.h"
#include "level/creature/brewlet_images.h"
#include "level/creature/prize_body.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/flow/merged_recipe.h"
#include "level/ingredients/ingredient_base.h"
#include "shell/game/game_manager.h"

namespace {

constexpr int kCrystalsPerBrewlet = 10;
constexpr float kSecondsBeforeWin = 4;

// Wraps to the first level after the last: with 5 levels, 2 leads to 3 and 4 leads to 0. The index
// is read before either setter runs, so the level just played is the one recorded.
void AdvanceSelectedLevel() {
  const int played = PlayerData::SelectedLevelIdx();
  PlayerData::SetLastPlayedLevelIdx(played);
  PlayerData::SetSelectedLevelIdx(played + 1 < LevelAssets::GetAmountOfLevels() ? played + 1 : 0);
}

}  // namespace

void Level::Hatch() {
  IngameDisplay()->ToggleInstructions(false);
  if (isBrewletMergeLevel) {
    PlayerData::SetHasMergedBrewlet(true);
  }
  CreatePrize();
  // A merge is no step in the sequence of levels, so the selected level stays as it was.
  if (!isBrewletMergeLevel) {
    AdvanceSelectedLevel();
  }
  // The Brewlet, its crystals and the advance reach the disk together: the Brewlets are held in memory, so
  // another flush would write the advance without the Brewlet, and a crash would then lose it for good.
  PlayerData::SaveBrewletsToDisk();
  Preferences::Flush();

  CameraPositions::LerpPosition(CameraPositions::CameraPosition::End, 0.7f);
  RoutineHelper::DelayedCall(kSecondsBeforeWin, WhileAlive([this] {
                               GameManager::Instance()->PlayerWon();
                               endScreenRays->Play("Rays");
                             }));
}

void Level::CreatePrize() {
  if (isBrewletMergeLevel) {
    CreateMergedPrize();
  } else {
    CreateBrewedPrize();
  }
  Rewards::GiveCrystals(manaCrystalsEarned);
  prizeAnim->Owner()->SetActive(true);
  if (isBrewletMergeLevel) {
    prizeAnim->Play("Appear_Merge");
  }
}

// Collects the contributions in the order of addedIngredients, so in a brewed Brewlet equal
// indexes of the two saved lists belong together. Without a model nothing is saved.
void Level::CreateBrewedPrize() {
  std::vector<IngredientPrizeContribution> contributions;
  for (const std::string& name : addedIngredients) {
    contributions.push_back(LevelAssets::GetIngredient(name)->prizeContribution);
  }
  prize = PrizeBody::Build(contributions, 0, prizeAnim->Owner());
  if (prize) {
    SavePrize(contributions, 0);
  }
}

void Level::CreateMergedPrize() {
  const std::optional<MergedRecipe> recipe = MergedRecipe::Of(addedBrewletIds);
  if (!recipe) {
    return;
  }
  // SavePrize stores addedIngredients with the Brewlet, so the merged list has to be in place
  // before that call.
  addedIngredients = recipe->ingredients;
  prize = PrizeBody::Build(recipe->shown, recipe->shownTier, prizeAnim->Owner());
  // Without the grander Brewlet the sources stay: removing them would lose three Brewlets for nothing.
  if (!prize) {
    return;
  }
  SavePrize(recipe->contributions, 1);
  // Fetched after SavePrize, so that the list put back below can't predate the new Brewlet.
  const auto saved = PlayerData::GetSavedBrewlets();
  std::erase_if(saved->brewlets,
                [this](const auto& brewlet) { return Contains(addedBrewletIds, brewlet->brewletId); });
  PlayerData::SavedBrewletList = saved;
}

void Level::SavePrize(const std::vector<IngredientPrizeContribution>& contributions, int tier) {
  const auto brewlet = std::make_shared<PlayerData::SavedBrewlet>();
  brewlet->brewletId = -1;
  brewlet->tier = tier;
  brewlet->contributions = contributions;
  brewlet->ingredients = addedIngredients;
  // From here on the returned id counts, not the -1 above: the photograph is taken with it.
  savedBrewletId = PlayerData::SaveBrewlet(brewlet);
  manaCrystalsEarned = kCrystalsPerBrewlet;
  const Action success = [] { ZNTOOL::AudioManager::OpenAudio(AudioType::mix_success); };
  // A brewed Brewlet is heard before its picture is taken, a merged one after.
  const bool isMerged = tier > 0;
  BrewletImages::Photograph(savedBrewletId, isMerged ? Action() : success);
  if (isMerged) {
    success();
  }
}
