/*
 * Places the merge pot in the garden and leads from a tap on it to the merge level. Loading adds
 * an arrow for as long as the player has not merged, with a text that depends on how many Brewlets
 * are saved. The tap makes its own count before it starts the level.
 */
#include "garden/buildings/garden_cauldron.h"

#include "engine/core/lists.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/canvas_controller.h"
#include "garden/garden_controller.h"
#include "level/flow/level.h"
#include "shell/game/game_manager.h"

namespace {

constexpr int kBrewletsToMerge = 3;
/// In the catalogue's list of all levels.
constexpr int kMergeLevelIdx = 9;

}  // namespace

void GardenCauldron::StartMergeLevel() {
  // Fetched before the garden is switched off: if the list is too short, `at` throws and the
  // garden is still there.
  const Ref<Level> mergeLevel = LevelAssets::Instance()->levels.at(kMergeLevelIdx);
  GardenController::Instance()->Owner()->SetActive(false);
  CameraPositions::ForcePosition(CameraPositions::CameraPosition::Merge);
  CanvasController::ClosePanel(CanvasController::Panels::Garden);
  GameManager::Instance()->LoadAndStartLevel(Instantiate(mergeLevel));
}

void GardenCauldron::Describe(Fields& fields) {
  fields.Value("obj", obj);
  fields.Value("size", size);
}

void GardenCauldron::LoadCellData() {
  obj->SetPosition(CenterPosition());
  FitCollider();
  if (!PlayerData::HasMergedBrewlet()) {
    const bool hasEnough = Count(PlayerData::GetSavedBrewlets()->brewlets) >= kBrewletsToMerge;
    AddClickArrow(hasEnough ? "点击合成" : "MIX MORE TO MERGE THEM", BuildingType::treeWithSwing, false,
                  false, !hasEnough);
  }
}

void GardenCauldron::TappedCauldron() {
  // Two Brewlets of tier 0 and one of tier 1 count as 2, so nothing starts.
  if (std::ranges::count(PlayerData::GetSavedBrewlets()->brewlets, 0, &SavedBrewlet::tier) >=
      kBrewletsToMerge) {
    StartMergeLevel();
  }
}
