// Opening, closing and saving the garden.

#include "garden/garden_controller.h"

#include "engine/core/lists.h"
#include "engine/core/problems.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/common/editor_actions.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_fade_to_black.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/grid/cell_records.h"
#include "garden/grid/garden_clock.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/garden_poi.h"
#include "garden/poi/garden_pool.h"
#include "garden/screens/garden_target_arrows.h"
#include "garden/screens/ui_garden.h"
#include "publisher/glue/ad_manager.h"
#include "shell/game/game_manager.h"

namespace {

constexpr int kCheatAmount = 99999;
constexpr float kGroundModelSize = 10;
constexpr int kNoWorld = -1;
// Show() adds one to at most this, so the count stops at 1,000,000,001, well below the
// 2,147,483,647 that a 32-bit int can hold.
constexpr int kMostVisits = 1'000'000'000;

void FillCurrencies() {
  PlayerData::SetRocks(kCheatAmount);
  PlayerData::SetWood(kCheatAmount);
  PlayerData::SetManaCrystals(kCheatAmount);
}

/// A saved index outside the worlds would give a garden that is never saved, so it is put right.
int WorldInRange() {
  if (PlayerData::WorldIdx() < 0 || PlayerData::WorldIdx() >= GardenStore::kWorldCount) {
    PlayerData::SetWorldIdx(0);
  }
  return PlayerData::WorldIdx();
}

}  // namespace

void GardenController::Describe(Fields& fields) {
  fields.Value("shrubPrio", shrubPrio);
  fields.Value("shrubExecuteDurations", shrubExecuteDurations);
  fields.Value("buriedTreasureExecuteDuration", buriedTreasureExecuteDuration);
  fields.Value("defaultExecuteTime", defaultExecuteTime);
  fields.Value("brewletMaxStamina", brewletMaxStamina);
  fields.Value("brewletRegenMultiplier", brewletRegenMultiplier);
  fields.Value("staminaRechargeSleepingMultiplier", staminaRechargeSleepingMultiplier);
  fields.Value("groundPlane", groundPlane);
  fields.Value("landscapes", landscapes);
  fields.Value("lens", lens);
  fields.Value("grid", grid);
  fields.Value("zoomSensitivity", input.zoomSensitivity);
}

void GardenController::Check(Problems& problems) {
  for (int worldIdx = 0; worldIdx < GardenStore::kWorldCount; ++worldIdx) {
    const std::optional<GardenGrid> layout = GardenStore::Layout(worldIdx);
    if (!layout) {
      problems.Report(Format("world {0} has no layout that can be played", worldIdx));
      // The cells below are read through the layout, which is empty here; the remaining worlds are
      // still checked.
      continue;
    }
    for (const Vec2Int& cell : CellsOf({0, 0}, layout->GridMax())) {
      if (!HasSoundRecord(*layout->GetCell(cell)) || !CanBePlayed(*layout, cell)) {
        problems.Report(
            Format("world {0} has a cell at ({1}, {2}) that cannot be played", worldIdx, cell.x, cell.y));
      }
    }
  }
}

void GardenController::Show() {
  // A count edited up to the largest number would overflow.
  PlayerData::SetTimesEnteredGarden(std::min(PlayerData::TimesEnteredGarden(), kMostVisits) + 1);
  // Waking the object runs OnEnable, which builds the garden before its panel is opened.
  Owner()->SetActive(true);
  CanvasController::Open(CanvasController::Panels::Garden);
}

void GardenController::ReloadWorld(int newWorldIdx) {
  if (newWorldIdx == PlayerData::WorldIdx()) {
    return;
  }
  const Ref<SceneObject> garden = Instance()->Owner();
  // Must come before the index changes: OnDisable saves the grid under PlayerData::WorldIdx(), and
  // would otherwise write the old world over the new one.
  garden->SetActive(false);
  CanvasController::ClosePanel(CanvasController::Panels::Garden);
  RoutineHelper::StopAllRoutines();
  PlayerData::SetWorldIdx(newWorldIdx);
  // OnEnable now loads the grid of the new index.
  garden->SetActive(true);
  CanvasController::Open(CanvasController::Panels::Garden);
  ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::activity_win);
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
}

void GardenController::TravelTo(int newWorldIdx) {
  UI_FadeToBlack::Fade([newWorldIdx] {
    // Only the first journey recalls the brewlets. It has to happen before the reload, while the
    // world they are in is still loaded.
    if (!PlayerData::HasUsedPortal()) {
      Instance()->RecallAllBrewlets();
    }
    PlayerData::SetHasUsedPortal(true);
    ReloadWorld(newWorldIdx);
  });
}

void GardenController::OnEnable() {
  if (const Ref<GameManager> manager = GameManager::ExistingInstance()) {
    manager->EnterIdleGame();
  }
  const Ref<UI_Garden> screen = UI_Garden::Panel();
  if (screen) {
    screen->targetArrows->ClearArrows();
  }
  GardenPool::Instance()->Init();
  // WorldInRange corrects a bad index before anything is loaded, so ShowLandscape below can read
  // it straight from PlayerData.
  grid = GardenStore::Load(WorldInRange(), grid);
  if (GameManager::EnableSuperCheat) {
    FillCurrencies();
  }
  SetupGridObjs();
  SetGroundplane();
  ShowLandscape(PlayerData::WorldIdx());
  CreateDecoration();
  // Comes after SetupGridObjs, which sets the grid's worldOffset: the camera's starting point and
  // its limits are reckoned from the grid.
  view.Open(lens);
  input.Reset();
  if (screen) {
    screen->ShowBar(true);
  }
  StartTour();
  // Last, because SaveEverything does nothing until it is set: a pause during the first set-up
  // must not save a half-built garden.
  isInit = true;
}

void GardenController::OnDisable() {
  if (const Ref<GameManager> manager = GameManager::ExistingInstance()) {
    manager->ExitIdleGame();
  }
  // The pooled objects go back here because the points are destroyed and created anew at the next
  // opening.
  SaveEverything(true);
  view.Close();
  ShowLandscape(kNoWorld);
}

void GardenController::OnFrame() {
  input.UpdateInput();
  // A tap on the cauldron closes the garden, and the camera is then the level's.
  if (!IsRunning()) {
    return;
  }
  view.Step();
  // Kept current on every running frame, so that the time away is counted from the last one.
  grid.lastUpdateTick = GardenClock::Now();
  UpdateIncreaseWorkspeed();
}

void GardenController::OnPhysicsStep() {
  input.UpdateInputFixed();
}

// Losing focus, pausing and quitting all save, but leave the pooled objects where they are, since
// the garden may go on from here.
void GardenController::OnFocus(bool focused) {
  if (!focused) {
    SaveEverything(false);
  }
}

void GardenController::OnPause(bool paused) {
  if (paused) {
    SaveEverything(false);
  }
}

void GardenController::OnQuit() {
  SaveEverything(false);
}

void GardenController::SaveEverything(bool returnObjsToPool) {
  if (!isInit) {
    return;
  }
  // Points and brewlets write their state first, and the grid is turned into text after that; the
  // other way round, the store would get their state from the save before. Cells without a point
  // are null and are skipped.
  for (const Ref<GardenPOI>& poi : pois) {
    if (!poi) {
      continue;
    }
    poi->SaveCell();
    if (returnObjsToPool) {
      poi->ReturnPoolObjs();
    }
  }
  for (const Ref<GardenBrewlet>& brewlet : brewlets) {
    brewlet->SaveData();
  }
  GardenStore::SetEntry(PlayerData::WorldIdx(), grid.ToJson());
  Preferences::Flush();
}

void GardenController::SetupGridObjs() {
  ClearOldObjects();
  grid.worldOffset = Owner()->Position();
  pois = CellArray<Ref<GardenPOI>>(grid.GridMax());
  const std::vector<Vec2Int> cells = CellsOf({0, 0}, grid.GridMax());

  // While this is false the points are only created. LoadMesh follows in a second pass, because a
  // look can depend on other points, as the portal's does on the gem rocks.
  loadMesh = false;
  for (const Vec2Int& cell : cells) {
    // A cell that cannot be played stands empty, and is saved again as it was.
    if (CanBePlayed(grid, cell)) {
      CreatePOIObj(*grid.GetCell(cell));
    }
  }
  loadMesh = true;
  for (const Ref<GardenPOI>& poi : pois) {
    if (poi) {
      poi->LoadMesh();
    }
  }

  RestoreBrewlets();
  // A job that ends here adds and removes points, so each cell is looked up anew.
  for (const Vec2Int& cell : cells) {
    if (const Ref<GardenPOI> poi = pois[cell]) {
      poi->TimeCatchup();
    }
  }
  // The time away is now paid for, even if the garden closes before its first frame.
  grid.lastUpdateTick = GardenClock::Now();
  ReleaseStrandedBrewlets();
  // Comes after the catch-up, since a job that ended while the player was away may have cleared a
  // cell beside the portal.
  CheckPortal();
  for (const Ref<GardenPOI>& poi : pois) {
    if (poi) {
      poi->KeepUnsoundRecord();
    }
  }
}

void GardenController::ClearOldObjects() {
  for (const Ref<SceneObject>& child : Owner()->Children()) {
    // The ground is reused for the next world, where SetGroundplane moves and scales it.
    if (child == groundPlane) {
      continue;
    }
    if (const Ref<GardenPOI> poi = child->Get<GardenPOI>()) {
      // Handed back before the child is destroyed, or the borrowed objects would go with it and be
      // lost to the pool.
      poi->ReturnPoolObjs();
    }
    // It lives until the frame ends, and must not wake up with the garden.
    child->SetActive(false);
    EditorActions::DestroyImmidiate(child);
  }
  // Emptied before the set-up fills them again; otherwise SaveEverything would still call on
  // brewlets of the old world.
  brewlets.clear();
  superCreatures.clear();
  // A world whose portal lies hidden has none: the last world's would take the gems mined here.
  portalPOI = nullptr;
}

void GardenController::SetGroundplane() {
  // The middle between the first and the last cell. GridMax() lies one past the last, hence the -
  // 1: in a row of four, cells 0 and 3 give 1.5.
  groundPlane->SetPosition((grid.GridPosToWorld(0, 0) + grid.GridPosToWorld(grid.GridMax() - 1)) / 2.0f);
  const float cellScale = grid.cellSize / kGroundModelSize;
  // With cells of size 1, a grid of 20 by 30 gets the scale (2, 1, 3): the ground model is 10
  // wide, and kUp keeps its height at 1.
  groundPlane->SetLocalScale(Vec3(grid.width, 0, grid.height) * cellScale + kUp);
}

void GardenController::ShowLandscape(int worldIdx) {
  for (int i = 0; i < Count(landscapes); ++i) {
    // No index equals kNoWorld, so passing it hides every landscape, as OnDisable does.
    landscapes[i]->SetActive(i == worldIdx);
  }
}
