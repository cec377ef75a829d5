/*
 * Sets the game up at launch and then moves it between levels and screens. LoadLevel clears away
 * the old controller and builds a level under a new one, which waits until StartLevel opens the
 * in-game screen. A win or a death records its outcome and opens the same popup, and the ways on
 * from there build the next level or just clear the scene. Disabling, losing focus, pausing and
 * quitting all end in SaveEverything.
 */
#include "shell/game/game_manager.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/common/layer_manager.h"
#include "foundation/effects/object_pool_singleton.h"
#include "foundation/localization/localization.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/rewards.h"
#include "level/content/curve_manager.h"
#include "level/content/mesh_assets.h"
#include "level/creature/brewlet_names.h"
#include "level/flow/level.h"
#include "publisher/glue/ad_manager.h"
#include "shell/game/game_settings.h"
#include "shell/game/game_state.h"
#include "shell/startup/preloader.h"
#include "shell/startup/quality_rules.h"

namespace {

// Has to come before LoadLevel, which takes both the controller's template and the level from
// LevelAssets.
void InitCatalogues() {
  Localization::Instance()->Init();
  GameSettings::Instance()->Init();
  CurveManager::Instance()->Init();
  MeshAssets::Instance()->Init();
  LevelAssets::Instance()->Init();
  LayerManager::Instance()->Init();
}

/// Opening the garden loads or creates its grid and settles the time away, and closing it saves that.
void CatchUpGarden() {
  if (const Ref<GardenController> garden = GardenController::Instance()) {
    garden->Owner()->SetActive(true);
    garden->Owner()->SetActive(false);
  }
}

/// Moves the rocks and wood that older saves kept in a grid to the player's counters. A text that cannot be
/// read is left for the garden, which keeps it aside when that world opens.
std::string ProcessCurrrencyFromOlderVersion(const std::string& text) {
  // The amounts are handed over before they are zeroed, as the grid is their only source. A grid
  // with 30 rocks and 5 wood gives 30 and 5 and is stored with 0 and 0, so reading that text again
  // hands over nothing more.
  std::optional<GardenGrid> grid = GardenGrid::FromJson(text);
  if (!grid) {
    return text;
  }
  Rewards::Give(grid->inventory.Rocks(), grid->inventory.Wood());
  grid->inventory.SetRocks(0);
  grid->inventory.SetWood(0);
  return grid->ToJson();
}

}  // namespace

void GameManager::Describe(Fields& fields) {
  fields.Value("beastiaryCam", beastiaryCam);
  fields.Value("mainLight", mainLight);
}

void GameManager::OnCreate() {
  GameManagerBase::OnCreate();
  // A second manager stops here, before it could move currencies or build a level again.
  if (!IsInstance()) {
    return;
  }
  if (!Preloader::didPreload) {
    QualityRules::ApplyWithoutPreloader();
  }
  InitCatalogues();
  BrewletNames::LoadNames();
  PlayerData::GetSavedBrewlets();
  Device::SetTargetFrameRate(60);
  CatchUpGarden();
  // Follows the garden's catch-up, so that it works on the text the garden has just saved. A text
  // that cannot be read is written back unchanged.
  for (int worldIdx = 0; worldIdx < GardenStore::kWorldCount; ++worldIdx) {
    GardenStore::SetEntry(worldIdx, ProcessCurrrencyFromOlderVersion(GardenStore::Entry(worldIdx)));
  }
  LoadLevel(nullptr);
  CanvasController::Open(CanvasController::Panels::Main);
}

// CreateGameController calls the virtual CleanupGameScene, so pooled objects go back and the old
// controller is destroyed before the new one is made.
void GameManager::LoadLevel(Ref<Level> level) {
  CreateGameController();
  gameController->LoadLevel(level);
}

void GameManager::LoadAndStartLevel(Ref<Level> level) {
  LoadLevel(level);
  StartLevel();
}

// Needs a level that LoadLevel has built, since the current one is used unchecked.
void GameManager::StartLevel() {
  Level::Current()->StartLevel();
  CanvasController::Open(CanvasController::Panels::Ingame);
}

void GameManager::PlayerWon() {
  QuillfernExtension::HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  // Set before the popup opens, so that it finds this outcome and not that of the level before.
  GameState::didWinLevel = true;
  CanvasController::Open(CanvasController::Popups::GameOver);
  CanvasController::GetOverlay<UI_Tutorial>()->ShowTutorial(UI_Tutorial::TutorialID::RotateBrewlet);
}

void GameManager::PlayerDied() {
  GameState::didWinLevel = false;
  CanvasController::Open(CanvasController::Popups::GameOver);
}

void GameManager::PlayerRevived() {
  gameController->PlayerRevived();
}

// With no level given, LoadLevel builds the one at the saved index, so the index has to be moved
// on before this is called.
void GameManager::LoadNextAndCloseScreens() {
  LoadLevel(nullptr);
  CanvasController::Instance()->CloseAllPanels();
  CanvasController::Instance()->CloseAllPopups();
}

void GameManager::NextLevel() {
  LoadNextAndCloseScreens();
  GardenController::Instance()->Show();
}

void GameManager::NextLevelMerge() {
  LoadNextAndCloseScreens();
  CanvasController::Open(CanvasController::Panels::Main);
}

// Unlike NextLevelMerge this builds no level, so one has to be loaded before the next StartLevel.
void GameManager::GoToMainScreen() {
  CleanupGameScene();
  CanvasController::Open(CanvasController::Panels::Main);
}

// The pool takes its objects back first: one still parented under the controller would be
// destroyed along with it.
void GameManager::CleanupGameScene() {
  ObjectPoolSingleton::Instance()->ForceReturnAllIngameObjects();
  GameManagerBase::CleanupGameScene();
}

void GameManager::SaveEverything() {
  PlayerData::SaveBrewletsToDisk();
}

// The return value is true for any location, even an unlisted one, so it says nothing about the
// video; that comes through `result`.
bool GameManager::ShowRV(const std::string& location, std::function<void(bool)> result) {
  LogError("ShowRV: " + location);
  ZNTOOL::AdManager::Instance()->OpenAd(GetAdName(location), std::move(result));
  return true;
}

// The match is exact, and the names follow no single pattern: "GemRockRV" is found, while
// "GemRock_RV" would give NONE.
ZNTOOL::ADNAME GameManager::GetAdName(const std::string& location) {
  using ZNTOOL::ADNAME;
  static constexpr std::pair<std::string_view, ADNAME> kPositions[] = {
      {"UnlockIngredient_RV", ADNAME::item_mfzs},
      {"2XCrystals_RV", ADNAME::double_mfzs},
      {"2xWorkSpeed_RV", ADNAME::fast_mfzs},
      {"ClaimBuriedChestRV", ADNAME::box_mfzs},
      {"Claim_SuperCreature", ADNAME::upgrade_dj_mfzs},
      {"Upgrade_Portal", ADNAME::pass_mfzs},
      {"GemRockRV", ADNAME::dj_mfzs},
      {"ContructBuilding_RV", ADNAME::gift_mfzs},
  };
  for (const auto& [name, position] : kPositions) {
    if (name == location) {
      return position;
    }
  }
  return ADNAME::NONE;
}

bool GameManager::ShowInterstitial(const std::string& /*location*/, const Action& onClose) {
  if (isShowingInterstitial) {
    // `onClose` runs on this path too, so a caller can carry on from it whichever value is
    // returned.
    CallIfSet(onClose);
    return false;
  }
  Clock::SetTimeScale(1);
  isShowingInterstitial = false;
  // A garden job that ended while the game was closed gets here before the first level is built.
  if (const Ref<Level> level = Level::Current()) {
    level->ToggleRTCameras(true);
  }
  CallIfSet(onClose);
  return true;
}

void GameManager::ShowRateUs() {
  // The popup is never offered, whether or not the player has rated.
  static_cast<void>(PlayerData::DidRate());
}

void GameManager::IngredientRepeated(const std::string& ingredientType, int /*miniMission*/) {
  // This is a copy, so an addition lasts only through the setter. An ingredient already listed
  // writes nothing.
  std::vector<std::string> used = PlayerData::UsedIngredients();
  if (!Contains(used, ingredientType)) {
    used.push_back(ingredientType);
    PlayerData::SetUsedIngredients(used);
  }
}

void GameManager::MiniLevelStarted(const std::string& miniMissionName) {
  miniLevelData = Json::MakeObject();
  // Both numbers count from one: level index 0 and group index 2 give missionID 1 and
  // miniMissionID 3. A current level must exist.
  miniLevelData.Set("missionID", PlayerData::SelectedLevelIdx() + 1);
  miniLevelData.Set("miniMissionID", Level::Current()->currentIngredientGroupIdx + 1);
  miniLevelData.Set("miniMissionName", miniMissionName);
}

Json GameManager::MissionData() {
  Json data;
  data.Set("online", Device::IsInternetReachable());
  return data;
}

void GameManager::OnDisable() {
  SaveEverything();
}

// A mobile system may end an app in the background without a quit event, so the save cannot wait
// for OnQuit.
void GameManager::OnFocus(bool focused) {
  if (!focused) {
    SaveEverything();
  }
}

void GameManager::OnPause(bool paused) {
  if (paused) {
    SaveEverything();
  }
}

void GameManager::OnQuit() {
  SaveEverything();
}
