/*
 * Implements the fixture shared by the garden tests: it prepares a save, loads the scenes and
 * leaves an open garden in the garden member. The helpers then add points and Brewlets through the
 * controller, or move the simulated clock. Their order matters in the constructor, where types,
 * clock, data folder and save are all set before the first scene loads.
 */
#include "garden/garden_test.h"

#include "app/game_types.h"
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/garden_shrub.h"
#include "support/fake_java_host.h"

namespace {

/// Noon on a day in January 2026.
constexpr int64_t kStart = WallClock::kUnixEpochTicks + 1'768'478'400 * WallClock::kTicksPerSecond;

}  // namespace

GardenTest::GardenTest() {
  RegisterGameTypes();
  WallClock::Simulate(kStart);
  Files::SetDataFolder(folder.Path() + "/data");
  GardenGrid empty;
  empty.InitGrid();
  GardenStore::SetEntry(0, empty.ToJson());
  PlayerData::SetHasFocusedPortal(0, true);

  Instantiate(Content::Template("UI/JQHTYSPanel"))->KeepAcrossScenes();
  Scenes::Load("Room");
  Scenes::Load("UI", SceneMode::Additive);
  RunSeconds(1);
  garden = GardenController::Instance();
  garden->Show();
  RunSeconds(0.5);
}

void GardenTest::Reopen(double secondsAway) {
  // The clock moves while the garden is closed, so the garden meets the whole absence at once when
  // it is shown again.
  garden->Owner()->SetActive(false);
  ShiftClock(secondsAway);
  garden->Show();
}

void GardenTest::ShiftClock(double seconds) {
  // Multiplies before converting to whole ticks, so fractions of a second count too, and repeated
  // shifts add up.
  WallClock::Simulate(WallClock::UtcTicks() + static_cast<int64_t>(seconds * WallClock::kTicksPerSecond));
}

void GardenTest::GrantVideos() {
  FakeJavaHost::Get().results["IsPingCe"] = true;
}

Ref<GardenPOI> GardenTest::AddShrub(Vec2Int cell, float seconds, ShrubType type, Vec2Int size) {
  const std::string record = ToJsonText(GardenShrub::ShrubCellData{.shrubType = type});
  garden->AddGardenPOI(garden->GetDefaultBaseData(cell, CellType::Shrub, size, seconds, record), true);
  return garden->GetGardenPOI(cell);
}

Ref<GardenPOI> GardenTest::AddPlot(Vec2Int cell, const std::string& record) {
  garden->AddGardenPOI(garden->GetDefaultBaseData(cell, CellType::HiddenBuilding, {2, 2}, 10, record), true);
  return garden->GetGardenPOI(cell);
}

Ref<GardenBrewlet> GardenTest::Drop(Vec2Int cell) {
  garden->AddBrewlet(SaveBrewletOf({"Dewberry"}), garden->grid.GridPosToWorld(cell));
  // The input is reset before the Brewlet is told to drop, so no hold is left over for later
  // pointer events.
  garden->input.Reset();
  garden->brewlets.back()->DropBrewlet();
  return garden->brewlets.back();
}

void GardenTest::RunUntil(Ref<GardenBrewlet> brewlet, BrewletState state) {
  // The limit of 1200 frames keeps a state that is not reached from hanging the run; the assertion
  // then reports the state it stopped in.
  for (int frame = 0; frame < 1200 && brewlet->State() != state; ++frame) {
    RunFrames();
  }
  ASSERT_EQ(brewlet->State(), state);
}
