/*
 * Checks what becomes of the garden's timed work when it is closed, when the wall clock is moved,
 * and when its save is damaged. The fixture starts a job or seats a brewlet in a building; Reopen
 * then closes the garden, shifts the clock by the seconds given and opens it again, while
 * ShiftClock moves time under an open garden. Parameterised suites run the same claim over several
 * timers or kinds of point. Points and records are looked up anew after a reopening, through At,
 * Worker or Slot.
 */
#include "engine/core/text.h"
#include "engine/java/java_answers.h"
#include "engine/platform/preferences.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/garden_test.h"
#include "garden/grid/garden_clock.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/garden_flowerbed.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "garden/poi/hidden_building.h"
#include "publisher/glue/zn_player_prefs.h"
#include "support/fake_java_host.h"

namespace {

const Vec2Int kJobCell(1, 0);

class TimeAway : public GardenTest {
 protected:
  /// A Brewlet that has just begun a job of that length.
  void StartJob(float seconds, float stamina) {
    AddShrub(kJobCell, seconds);
    RunUntil(Drop({0, 0}), BrewletState::ExecutingPOI);
    // Set once the work has begun, so that the walk to the shrub cannot change the figure that the
    // test counts from.
    Worker().stamina = stamina;
  }

  // Refers to the first brewlet's record. Call it again after Reopen instead of keeping the
  // reference, since the garden's brewlets are then set up afresh.
  BrewletData& Worker() const { return *garden->brewlets.at(0)->brewletData; }

  /// A building at (1, 0), bought and waiting to be built.
  void BuyBuilding() {
    PlayerData::SetWood(100);
    PlayerData::SetRocks(100);
    garden->AddBuildingPOI({1, 0}, BuildingType::treeWithSwing);
    At<GardenBuilding>({1, 0})->Purchase();
  }

  /// A Brewlet at work in a building at (1, 0), which has just been built.
  void SeatInBuilding() {
    BuyBuilding();
    // The building is finished before the brewlet is dropped, so the brewlet comes to take a slot
    // and not to build.
    At<GardenBuilding>({1, 0})->SkipToExecuteComplete();
    RunUntil(Drop({0, 0}), BrewletState::InBuilding);
  }
};

struct AwayCase {
  const char* name;
  float jobSeconds;
  float stamina;
  double away;
  float staminaAfter;
  BrewletState stateAfter;
  /// Negative for a job that is done.
  float progressAfter;
};

void PrintTo(const AwayCase& awayCase, std::ostream* out) {
  *out << awayCase.name;
}

class JobAway : public TimeAway, public testing::WithParamInterface<AwayCase> {};

// Work takes one point of stamina a second, and time away counts only up to whichever comes first:
// the end of the job, the end of the stamina or the time that really passed.
TEST_P(JobAway, GoesOnAsFarAsStaminaLasts) {
  const AwayCase& c = GetParam();
  StartJob(c.jobSeconds, c.stamina);
  Reopen(c.away);
  // Opening twice, as every launch does, must not charge twice.
  if (c.stateAfter == BrewletState::ExecutingPOI) {
    Reopen();
  }
  EXPECT_NEAR(Worker().stamina, c.staminaAfter, 0.05f);
  RunFrames();
  if (c.progressAfter < 0) {
    // A finished shrub has left its cell and paid exactly one wood, so its reward is not given
    // twice.
    EXPECT_NE(TypeAt(kJobCell), CellType::Shrub);
    EXPECT_EQ(PlayerData::Wood(), 1);
  } else {
    EXPECT_NEAR(garden->grid.GetCell(kJobCell)->savedProgress, c.progressAfter, 0.01f);
  }
  EXPECT_EQ(Worker().brewletState, c.stateAfter);
}

// In the first case 30 s away take 100 down to 70 and bring a 50 s job to 0.6. "Finished" is
// charged 80 s and not 300. "TiredOut" stops at 10 of 120 s and leaves the job, whereas
// "JustEnough" reaches zero stamina exactly and stays at work. A clock set back by an hour costs
// nothing and gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Garden, JobAway,
    testing::Values(AwayCase{"StillRunning", 50, 100, 30, 70, BrewletState::ExecutingPOI, 0.6f},
                    AwayCase{"Finished", 80, 100, 300, 20, BrewletState::Idle, -1},
                    AwayCase{"TiredOut", 120, 10, 300, 0, BrewletState::WalkingToPOI, 10.0f / 120},
                    AwayCase{"JustEnough", 50, 30, 30, 0, BrewletState::ExecutingPOI, 0.6f},
                    AwayCase{"ClockSetBack", 50, 100, -3600, 100, BrewletState::ExecutingPOI, 0}),
    testing::PrintToStringParamName());

TEST_F(TimeAway, AClockSetBackInMidJobShowsNoProgressBelowNone) {
  StartJob(50, 100);
  RunSeconds(10);
  // The garden stays open here, so the job's start suddenly lies hours ahead. Progress must then
  // read 0 and not a negative share, and the brewlet must keep its job.
  ShiftClock(-3 * 3600);
  RunFrames();
  const Ref<GardenPOI> job = garden->GetGardenPOI(kJobCell);
  EXPECT_EQ(job->GetProgression(), 0);
  EXPECT_EQ(Worker().brewletState, BrewletState::ExecutingPOI);
}

TEST_F(TimeAway, ThePlotsLastCellTurnsItIntoItsBuilding) {
  const Ref<GardenPOI> plot = AddPlot({1, 0});
  for (const Ref<GardenPOI>& cell : plot->GetMultiCells()) {
    // Leaves (2, 1) as the one cell still to clear, so that the brewlet's job on it is what
    // completes the plot while the garden is closed.
    if (cell->Cell() != Vec2Int(2, 1)) {
      cell->SkipToExecuteComplete();
    }
  }
  RunUntil(Drop({3, 1}), BrewletState::ExecutingPOI);
  Reopen(60);
  EXPECT_TRUE(At<GardenBuilding>({1, 0}));
  // Looks over the entire grid, because the change from plot to building rewrites several cells
  // and could leave a secondary cell without its owner.
  for (const Vec2Int& cell : CellsOf({0, 0}, garden->grid.GridMax())) {
    EXPECT_TRUE(garden->grid.IsWhole(cell)) << cell.x << ", " << cell.y;
  }
  RunSeconds(2);
}

TEST_F(TimeAway, ABuildingRestsItsWorkerAndKeepsItsArrowUntilItIsCollected) {
  SeatInBuilding();
  Worker().stamina = 50;
  // Negative time away must neither add stamina nor take it. The 130 s after it fill the stamina
  // to its maximum, while the work in the building goes on.
  Reopen(-100);
  EXPECT_EQ(Worker().stamina, 50);
  Reopen(130);
  EXPECT_EQ(Worker().stamina, garden->brewletMaxStamina);
  EXPECT_EQ(Worker().brewletState, BrewletState::InBuilding);

  Reopen(600);
  RunFrames(2);
  EXPECT_NE(Worker().brewletState, BrewletState::InBuilding);
  Reopen();
  // Exactly one arrow is expected after a second reopening, so it is neither lost nor added twice.
  // Collecting takes it away.
  EXPECT_EQ(UI_Garden::Panel()->targetArrows->targetArrows.size(), 1);
  EXPECT_TRUE(At<GardenBuilding>({1, 0})->TryClaimSlot());
  EXPECT_TRUE(UI_Garden::Panel()->targetArrows->targetArrows.empty());
  // A collected slot is not free at once, as its cooldown has to pass first.
  EXPECT_FALSE(At<GardenBuilding>({1, 0})->HasEmptyBrewletSlot());
}

/// The garden's timed things, each counted on the wall clock.
enum class Timer { Job, Flowerbed, ManaTree, SlotWork, SlotCooldown, Egg, Boost };

std::string NameOf(const testing::TestParamInfo<Timer>& info) {
  // Indexed by the enum's value, so the names must stay in the order in which Timer declares them.
  static const char* const kNames[] = {"Job",          "Flowerbed", "ManaTree", "SlotWork",
                                       "SlotCooldown", "Egg",       "Boost"};
  return kNames[static_cast<int>(info.param)];
}

// Start and SecondsLeft both switch on the parameter, so one test body serves every timer. A new
// Timer needs a case in each, or it falls through to the 0 at the end.
class TimerAway : public TimeAway, public testing::WithParamInterface<Timer> {
 protected:
  static constexpr Vec2Int kCell{1, 1};

  /// Starts the timer, and gives its whole length in seconds.
  double Start() {
    switch (GetParam()) {
      case Timer::Job:
        StartJob(30, 100);
        return 30;
      case Timer::Flowerbed:
        garden->AddGardenPOI(garden->GetDefaultBaseData(kCell, CellType::FlowerBed, 10, ""), true);
        // The length is read after some frames have run, when the flower bed has begun processing.
        RunFrames();
        return At<GardenFlowerbed>(kCell)->data.TotalProcessTime();
      case Timer::ManaTree:
        garden->AddManaTreePOI(kCell);
        // Claiming the tree's reward is what sets its next processing time going.
        At<GardenManaTree>(kCell)->ClaimReward();
        return At<GardenManaTree>(kCell)->data.TotalProcessTime();
      case Timer::SlotWork:
        SeatInBuilding();
        return Slot().processDuration;
      case Timer::SlotCooldown:
        SeatInBuilding();
        // The cooldown starts when finished work is collected, so the clock is first moved past
        // the work and the slot then claimed.
        ShiftClock(Slot().processDuration + 1);
        RunFrames(2);
        EXPECT_TRUE(At<GardenBuilding>({1, 0})->TryClaimSlot());
        return Slot().processDelay;
      case Timer::Egg:
        garden->AddEggPOI(kCell);
        return GardenSuperCreatureEgg::EggData::kSeconds;
      case Timer::Boost:
        GrantVideos();
        GardenController::WatchRVIncreaseWorkSpeedRV();
        return 60;
    }
    return 0;
  }

  /// 0 once it is over.
  double SecondsLeft() {
    switch (GetParam()) {
      case Timer::Job:
        // A finished job has taken the shrub off the cell, so the kind of cell is tested before
        // its remaining time is read.
        return TypeAt(kJobCell) == CellType::Shrub ? garden->grid.GetCell(kJobCell)->TimeRemaining() : 0;
      case Timer::Flowerbed: {
        GardenFlowerbed::FlowerbedCellData& data = At<GardenFlowerbed>(kCell)->data;
        return data.isProcessing ? data.RemainingProcessTime() : 0;
      }
      case Timer::ManaTree: {
        GardenManaTree::ManaTreeData& data = At<GardenManaTree>(kCell)->data;
        return data.state == GardenManaTree::ManaTreeState::Processing ? data.RemainingProcessTime() : 0;
      }
      case Timer::SlotWork:
        // What remains is worked out from the time spent inside, and counts only while the slot is
        // processing. A slot that waits to be claimed has nothing left.
        return Slot().state == ProcessState::Processing ? Slot().processDuration - Slot().TimeInBuilding()
                                                        : 0;
      case Timer::SlotCooldown:
        return Slot().IsDelayed() ? GardenClock::SecondsUntil(Slot().DelayedUntil()) : 0;
      case Timer::Egg:
        return TypeAt(kCell) == CellType::Egg ? At<GardenSuperCreatureEgg>(kCell)->data.TimeRemaining() : 0;
      case Timer::Boost:
        return GardenGrid::IncreasedWorkSpeed()
                   ? GardenClock::SecondsUntil(GardenGrid::IncreaseWorkSpeedTime())
                   : 0;
    }
    return 0;
  }

  BrewletInBuilding& Slot() const { return At<GardenBuilding>({1, 0})->data.brewletsInBuilding.at(0); }
};

TEST_P(TimerAway, AClockSetBackCostsNoMoreThanTheTimeThatItTookBack) {
  const double whole = Start();
  // This sets the clock back by almost a year. The timer must begin its length again from the new
  // present instead of waiting for the old end to come round.
  Reopen(-3e7);
  RunFrames(2);
  const double left = SecondsLeft();
  EXPECT_GT(left, whole - 1);
  EXPECT_LE(left, whole);
  // One second more than the whole length has to finish it, which shows that no trace of the old
  // end is left.
  ShiftClock(whole + 1);
  RunFrames(2);
  EXPECT_EQ(SecondsLeft(), 0);
}

TEST_P(TimerAway, AClockSetForwardStillEndsItWhileTheGardenIsClosed) {
  const double whole = Start();
  Reopen(whole + 1);
  RunFrames(2);
  EXPECT_EQ(SecondsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(Garden, TimerAway,
                         testing::Values(Timer::Job, Timer::Flowerbed, Timer::ManaTree, Timer::SlotWork,
                                         Timer::SlotCooldown, Timer::Egg, Timer::Boost),
                         NameOf);

class TimerSavedBackwards : public TimerAway {
 protected:
  /// Of those that save both their start and their end.
  void SaveEndBeforeStart() {
    // Puts the saved end one tick before the start for those timers that keep both in the garden.
    // The default case is the boost, whose times are stored as preferences: its start goes an hour
    // ahead, past its end a minute from now.
    switch (GetParam()) {
      case Timer::Job: {
        CellData& job = *garden->grid.GetCell(kJobCell);
        job.executeEndTick = job.executeStartTick - 1;
        break;
      }
      case Timer::Flowerbed:
        Reverse(At<GardenFlowerbed>(kCell)->data);
        break;
      case Timer::ManaTree:
        Reverse(At<GardenManaTree>(kCell)->data);
        break;
      default:
        ZnPlayerPrefs::SetStr("WORKSPEEDSTART", ToText(GardenClock::FromNow(3600)));
        break;
    }
  }

  static void Reverse(ProcessTimer& timer) { timer.endProcessTick = timer.startProcessTick - 1; }
};

TEST_P(TimerSavedBackwards, EndsAtOnce) {
  Start();
  // The damage is done after a proper start and before Reopen, so it is read back as part of the
  // save.
  SaveEndBeforeStart();
  Reopen();
  RunFrames(2);
  EXPECT_EQ(SecondsLeft(), 0);
}

// Just the timers that SaveEndBeforeStart can damage are listed. Any other would land in its
// default case and alter the boost instead.
INSTANTIATE_TEST_SUITE_P(Garden, TimerSavedBackwards,
                         testing::Values(Timer::Job, Timer::Flowerbed, Timer::ManaTree, Timer::Boost),
                         NameOf);

class TimerSavedTooLong : public TimerAway {
 protected:
  static constexpr double kTenYears = 3.15e8;

  /// Of those that save both their start and their end, as after damage to the end alone.
  void SaveEndYearsAhead() {
    // Moves only the end, and leaves the start as it was. As above, the default case is the boost
    // and writes to the preferences.
    switch (GetParam()) {
      case Timer::Job:
        garden->grid.GetCell(kJobCell)->executeEndTick = GardenClock::FromNow(kTenYears);
        break;
      case Timer::Flowerbed:
        At<GardenFlowerbed>(kCell)->data.endProcessTick = GardenClock::FromNow(kTenYears);
        break;
      case Timer::ManaTree:
        At<GardenManaTree>(kCell)->data.endProcessTick = GardenClock::FromNow(kTenYears);
        break;
      default:
        ZnPlayerPrefs::SetStr("WORKSPEEDTIME", ToText(GardenClock::FromNow(kTenYears)));
        break;
    }
  }
};

TEST_P(TimerSavedTooLong, EndsAtItsStartPlusTheLongestTheGameGivesIt) {
  const double whole = Start();
  SaveEndYearsAhead();
  Reopen();
  RunFrames(2);
  // The boost grows with every video, so its limit is a full day and not the 60 s of one video.
  // The others are held to the length that they started with.
  const double longest = GetParam() == Timer::Boost ? 24 * 3600 : whole;
  // The timer must be shortened but not ended: some time has to be left.
  EXPECT_GT(SecondsLeft(), 0);
  EXPECT_LE(SecondsLeft(), longest);
}

INSTANTIATE_TEST_SUITE_P(Garden, TimerSavedTooLong,
                         testing::Values(Timer::Job, Timer::Flowerbed, Timer::ManaTree, Timer::Boost),
                         NameOf);

class DamagedSlot : public TimeAway, public testing::WithParamInterface<float> {};

// Such work would never end, and the Brewlet in it would never come out.
TEST_P(DamagedSlot, EndsAsWorkDoesAndLetsItsBrewletGo) {
  SeatInBuilding();
  At<GardenBuilding>({1, 0})->data.brewletsInBuilding.at(0).processDuration = GetParam();
  Reopen();
  RunFrames(2);
  EXPECT_NE(Worker().brewletState, BrewletState::InBuilding);
  // A length of zero or less counts as work already done, so the slot offers its reward and can be
  // claimed like any other.
  EXPECT_EQ(At<GardenBuilding>({1, 0})->data.brewletsInBuilding.at(0).state, ProcessState::ReadyToClaim);
  EXPECT_TRUE(At<GardenBuilding>({1, 0})->TryClaimSlot());
}

INSTANTIATE_TEST_SUITE_P(Garden, DamagedSlot, testing::Values(0.0f, -160.0f));

class StaleBuildingJob : public TimeAway, public testing::WithParamInterface<bool> {};

// A save that says each cell of a building is at work, for the Brewlet that rests in it or for nobody. Only
// the cell that owns the building holds its job, and only while it is being built; worked from another cell,
// it would take a second builder, and the first would wait for good.
TEST_P(StaleBuildingJob, EndsAndLeavesOnlyABuildingToBeBuiltWorkable) {
  const bool isBuilt = GetParam();
  if (isBuilt) {
    SeatInBuilding();
  } else {
    BuyBuilding();
  }
  // The footprint starts with the cell that owns the building, (1, 0), and the loop below marks
  // that one too.
  const std::vector<Vec2Int> footprint = CellsOf({1, 0}, At<GardenBuilding>({1, 0})->baseData->size);
  for (const Vec2Int& cell : footprint) {
    garden->grid.GetCell(cell)->isExecuting = true;
    // -1 names no brewlet, for the building that is still waiting for its builder.
    garden->grid.GetCell(cell)->executingBrewletId = isBuilt ? Worker().brewletId : -1;
  }
  Reopen();
  for (const Vec2Int& cell : footprint) {
    const bool isOwner = cell == Vec2Int(1, 0);
    EXPECT_FALSE(garden->grid.GetCell(cell)->isExecuting) << cell.x << ", " << cell.y;
    // The owning cell may be offered as work only while the building is unbuilt. The brewlet
    // resting in a finished one must keep its seat.
    EXPECT_EQ(garden->GetGardenPOI(cell)->IsWorkable(), isOwner && !isBuilt) << cell.x << ", " << cell.y;
  }
  if (isBuilt) {
    EXPECT_EQ(Worker().brewletState, BrewletState::InBuilding);
  }
}

INSTANTIATE_TEST_SUITE_P(Garden, StaleBuildingJob, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Built" : "BeingBuilt";
                         });

class StaleGemRockJob : public TimeAway, public testing::WithParamInterface<bool> {};

// A save that says each cell of a large gem rock is at work, for the Brewlet that mines it or for nobody. The
// job is always the owning cell's: given up on another cell, it would reopen the rock under its miner, and a
// mined rock would be mined again while the portal is not there to take its gem.
TEST_P(StaleGemRockJob, EndsOnlyTheOwnersJobAndLeavesAMinedRockAlone) {
  const bool isMining = GetParam();
  const std::string rock = ToJsonText(GardenGemRock::GemRockData{PortalGems::Green});
  garden->AddGardenPOI(garden->GetDefaultBaseData({1, 0}, CellType::PortalGem, {2, 2}, 20, rock), true);
  const std::vector<Vec2Int> footprint = CellsOf({1, 0}, {2, 2});
  // The rock is made ready by hand, so that a brewlet may mine it.
  garden->grid.GetCell({1, 0})->isReadyToExecute = true;
  if (isMining) {
    RunUntil(Drop({0, 0}), BrewletState::ExecutingPOI);
  }
  for (const Vec2Int& cell : footprint) {
    garden->grid.GetCell(cell)->isExecuting = true;
    garden->grid.GetCell(cell)->executingBrewletId = isMining ? Worker().brewletId : -1;
  }
  Reopen();
  const Ref<GardenGemRock> gemRock = At<GardenGemRock>({1, 0});
  for (const Vec2Int& cell : footprint) {
    // With a miner at work, the owning cell keeps its job and the other three lose theirs. With
    // nobody there, all four lose it and the rock is open again.
    EXPECT_EQ(garden->grid.GetCell(cell)->isExecuting, isMining && cell == Vec2Int(1, 0))
        << cell.x << ", " << cell.y;
  }
  EXPECT_EQ(gemRock->IsWorkable(), !isMining);
  if (!isMining) {
    RunUntil(Drop({0, 0}), BrewletState::ExecutingPOI);
  }

  // A second brewlet stands by to take any cell of the rock that is left open by mistake. The 25 s
  // outlast the 20 s job, so it also has time to try once the rock is mined.
  Drop({0, 3});
  RunSeconds(25);
  EXPECT_TRUE(gemRock->baseData->isExecuteCompleted);
  for (const Ref<GardenBrewlet>& brewlet : garden->brewlets) {
    EXPECT_NE(brewlet->State(), BrewletState::ExecutingPOI);
  }
  for (const Vec2Int& cell : footprint) {
    EXPECT_FALSE(garden->GetGardenPOI(cell)->IsWorkable()) << cell.x << ", " << cell.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Garden, StaleGemRockJob, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BeingMined" : "NobodyMining";
                         });

struct JoblessCase {
  const char* name;
  CellType kind;
  bool onOwner;
};

void PrintTo(const JoblessCase& joblessCase, std::ostream* out) {
  *out << joblessCase.name;
}

class JobOnAJoblessPoint : public TimeAway, public testing::WithParamInterface<JoblessCase> {};

// A save that says a Brewlet is at work on a point that gives no job, and that the cell works for it. On
// the cell that owns the point the job runs out as any job does; on another cell nothing would ever end it,
// and the Brewlet would stand at work on nothing for good.
TEST_P(JobOnAJoblessPoint, RunsOutOrSendsItsBrewletToLookForWork) {
  const JoblessCase& c = GetParam();
  if (c.kind == CellType::Portal) {
    garden->AddPortalPOI({1, 0}, true);
  } else {
    garden->AddManaTreePOI({1, 0}, true);
  }
  const std::vector<Vec2Int> footprint = CellsOf({1, 0}, garden->GetGardenPOI({1, 0})->baseData->size);
  // The first cell of the footprint owns the point, and the last is a secondary one, so the point
  // must cover more than one cell.
  const Vec2Int cell = c.onOwner ? footprint.front() : footprint.back();
  Drop({0, 5});
  RunFrames();
  // Both halves of the job are written by hand: the brewlet says where it works, and the cell says
  // who works on it and for how long.
  Worker().brewletState = BrewletState::ExecutingPOI;
  Worker().poiPosition = cell;
  garden->grid.GetCell(cell)->Execute(Worker().brewletId, 20);
  Reopen();
  RunFrames();
  // On the owning cell the job survives the reopening; on a secondary cell the brewlet has already
  // been let go.
  EXPECT_EQ(Worker().brewletState == BrewletState::ExecutingPOI, c.onOwner);

  // One second past the job's 20, so the owner's job has run out as well and neither case is still
  // at work.
  RunSeconds(21);
  EXPECT_NE(Worker().brewletState, BrewletState::ExecutingPOI);
  for (const Vec2Int& each : footprint) {
    EXPECT_FALSE(garden->grid.GetCell(each)->isExecuting) << each.x << ", " << each.y;
  }
  if (!c.onOwner) {
    EXPECT_FALSE(garden->GetGardenPOI(cell)->IsWorkable());
  }
}

INSTANTIATE_TEST_SUITE_P(Garden, JobOnAJoblessPoint,
                         testing::Values(JoblessCase{"PortalOwner", CellType::Portal, true},
                                         JoblessCase{"PortalSecondary", CellType::Portal, false},
                                         JoblessCase{"ManaTreeOwner", CellType::ManaTree, true},
                                         JoblessCase{"ManaTreeSecondary", CellType::ManaTree, false}),
                         testing::PrintToStringParamName());

// Nobody works the portal or the mana tree: a job that a save holds there with nobody at it is given up,
// and no Brewlet is sent there afterwards.
TEST_F(TimeAway, AJobWithNobodyAtItOnAPointThatGivesNoWorkLeavesItShut) {
  for (const CellType kind : {CellType::Portal, CellType::ManaTree}) {
    if (kind == CellType::Portal) {
      garden->AddPortalPOI({1, 0}, true);
    } else {
      // The mana tree takes the same cells, so the portal of the first round has to go before it.
      garden->RemoveGardenPOI({1, 0});
      garden->AddManaTreePOI({1, 0}, true);
    }
    // No brewlet in this garden has the id 99, so the job is held by nobody.
    garden->grid.GetCell({1, 0})->Execute(99, 20);
    Reopen();
    RunFrames();
    const Ref<GardenPOI> point = garden->GetGardenPOI({1, 0});
    EXPECT_FALSE(point->baseData->isExecuting) << EnumName(kind);
    EXPECT_FALSE(point->IsWorkable()) << EnumName(kind);
  }
}

class SavedTwice : public TimeAway, public testing::WithParamInterface<bool> {};

// A damaged save that places one Brewlet twice. Its slot and its job are held by its id, so dropping the
// second record must leave the first one's work alone.
TEST_P(SavedTwice, StandsOnceAndKeepsItsWork) {
  const bool inBuilding = GetParam();
  if (inBuilding) {
    SeatInBuilding();
  } else {
    StartJob(50, 100);
  }
  // Copies the whole record, id included, and adds it to the saved list only. The second brewlet
  // thus appears when the garden is opened again.
  garden->grid.brewlets.push_back(std::make_shared<BrewletData>(Worker()));
  Reopen(10);
  RunFrames();
  // The duplicate must be gone both from the saved records and from the brewlets that stand in the
  // garden.
  EXPECT_EQ(garden->grid.brewlets.size(), 1);
  ASSERT_EQ(garden->brewlets.size(), 1);
  if (inBuilding) {
    EXPECT_EQ(Worker().brewletState, BrewletState::InBuilding);
    EXPECT_FALSE(At<GardenBuilding>({1, 0})->HasEmptyBrewletSlot());
  } else {
    EXPECT_EQ(Worker().brewletState, BrewletState::ExecutingPOI);
    EXPECT_TRUE(garden->grid.GetCell(kJobCell)->isExecuting);
  }
}

INSTANTIATE_TEST_SUITE_P(Garden, SavedTwice, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "InABuilding" : "AtAJob";
});

TEST_F(TimeAway, TheJobOfABrewletThatWasMergedAwayIsFreeAgain) {
  StartJob(50, 100);
  // Changes the id in the player's own list while the garden's record keeps the old one. The
  // record then matches no brewlet that the player has, as after a merge, so it is dropped and its
  // job is given back.
  PlayerData::GetSavedBrewlets()->brewlets.front()->brewletId = 99;
  Reopen(10);
  EXPECT_TRUE(garden->grid.brewlets.empty());
  EXPECT_TRUE(garden->GetGardenPOI(kJobCell)->IsWorkable());
}

TEST_F(TimeAway, AnEggSavedDuringItsVideoStillExpires) {
  garden->AddEggPOI({1, 1});
  // The flag is saved as set although no video will answer after the reopening. It must not hold
  // up the egg's countdown for good.
  garden->eggPOI->data.isBeingWatched = true;
  Reopen(30);
  RunFrames(2);
  EXPECT_EQ(TypeAt({1, 1}), CellType::Empty);
}

TEST_F(TimeAway, ABrewletSavedOutsideTheGridComesBackInside) {
  Drop({1, 1})->brewletData->position = {-3, 40};
  Reopen();
  // Each axis is brought to its nearest valid value by itself: -3 becomes 0, and 40 becomes 5, the
  // last row. A drop at a world point off the grid is treated likewise, so (9, -2) gives (4, 0).
  EXPECT_EQ(Worker().position, Vec2Int(0, 5));
  garden->AddBrewlet(SaveBrewletOf({}), garden->grid.GridPosToWorld(9, -2));
  EXPECT_EQ(garden->brewlets.back()->brewletData->position, Vec2Int(4, 0));
  RunSeconds(2);
}

TEST_F(TimeAway, AGridThatCannotBePlayedIsKeptAndTheWorldStartsAfresh) {
  int copy = 0;
  // The first text breaks off and cannot be parsed. The second is sound JSON, but it promises 3 by
  // 3 cells and holds none, so it fails as a grid.
  for (const char* damaged : {"{\"grid\":[", R"({"width":3,"height":3,"grid":[]})"}) {
    garden->Owner()->SetActive(false);
    GardenStore::SetEntry(0, damaged);
    garden->Show();
    // Each unreadable text is kept under a number of its own, so the second does not overwrite the
    // first. The portal below shows that a new world was laid out all the same.
    EXPECT_EQ(Preferences::GetString("UnreadableGardenGrid0." + std::to_string(copy++)), damaged);
    EXPECT_TRUE(garden->portalPOI);
  }
}

TEST_F(TimeAway, TheBoostTriplesWorkAddsUpAndRunsOutByTheWallClock) {
  GrantVideos();
  std::vector<bool> changes;
  garden->onUpdatedWorkSpeed.Add([&changes](bool isOn) { changes.push_back(isOn); });
  StartJob(30, 100);
  GardenController::WatchRVIncreaseWorkSpeedRV();
  // At triple speed the 30 s job takes 10 s, so it is still there at 9.7 s and gone at 10.3 s.
  RunSeconds(9.7);
  EXPECT_EQ(TypeAt(kJobCell), CellType::Shrub);
  RunSeconds(0.6);
  EXPECT_NE(TypeAt(kJobCell), CellType::Shrub);

  GardenController::WatchRVIncreaseWorkSpeedRV();
  // The second video adds its minute to what is left: 120 - 10.3 = 109.7 s, shown with the
  // fraction dropped. The 110 s away are just enough to end it.
  EXPECT_EQ(GardenClock::Countdown(GardenGrid::IncreaseWorkSpeedTime()), "01:49");
  Reopen(110);
  RunFrames(2);
  // Listeners hear of the change from off to on and back. The second video, which only lengthened
  // the boost, sends no further call.
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(TimeAway, TwoTapsOnTheBoostOneVideoAndOneAnswerEarnOneMinute) {
  FakeJavaHost& java = FakeJavaHost::Get();
  java.results["isAdReady"] = true;
  UI_Garden::Panel()->ClickedIncreaseWorkerSpeed();
  // The second tap comes while the first video is still unanswered, so it must not open another.
  RunSeconds(0.1);
  UI_Garden::Panel()->ClickedIncreaseWorkerSpeed();
  // Plays the part of the Java side and answers once for the video. The frame run afterwards lets
  // the game take the answer in.
  JavaAnswers::Post("ADManager", "VideoCallBack", R"({"adName":"fast_mfzs","adResult":0})");
  RunFrames();
  EXPECT_THAT(java.CallsOf("openAd"), testing::ElementsAre(R"(openAd("fast_mfzs"))"));
  EXPECT_NEAR(GardenClock::SecondsUntil(GardenGrid::IncreaseWorkSpeedTime()), 60, 0.5);

  // Once answered, the next tap opens a video again.
  UI_Garden::Panel()->ClickedIncreaseWorkerSpeed();
  EXPECT_EQ(java.CallsOf("openAd").size(), 2);
}

}  // namespace
