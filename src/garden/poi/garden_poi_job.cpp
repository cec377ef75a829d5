// The timed job that a Brewlet does on a point of interest.

#include "engine/core/clock.h"
#include "foundation/audio/audio_manager.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_clock.h"
#include "garden/poi/garden_poi.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"
#include "shell/game/game_manager.h"

namespace {

void SendToNextWork(Ref<GardenBrewlet> brewlet) {
  brewlet->SetIdle();
  brewlet->ActivateIdleBrewlet();
}

/// In a damaged save a job may name a Brewlet that is doing something else.
bool IsAtWorkOn(Ref<GardenBrewlet> brewlet, Vec2Int cell) {
  return brewlet && brewlet->State() == BrewletState::ExecutingPOI &&
         brewlet->brewletData->poiPosition == cell;
}

}  // namespace

float GardenPOI::RarityDurationMultiplier(BrewletRarity rarity, int tier) const {
  // A tier other than 0 outweighs the rarity. A job of 100 seconds takes 16 with such a tier, 70
  // for Epic, 90 for Rare and otherwise 100.
  if (tier != 0) {
    return 0.16f;
  }
  if (rarity == BrewletRarity::Epic) {
    return 0.7f;
  }
  return rarity == BrewletRarity::Rare ? 0.9f : 1;
}

int64_t GardenPOI::Boosted(int64_t tick) {
  if (!GardenController::IncreasedWorkSpeed()) {
    return tick;
  }
  // The negative span moves the tick into the past. RunJob() shifts start and end alike, so the
  // length stays and only the time left shrinks: with a multiplier of 2, a frame of 0.05 seconds
  // takes off 0.1 more, and the job runs three times as fast.
  return GardenClock::After(tick, -LevelAssets::Funnel()->increaseWorkerSpeedMultiplier * Clock::DeltaTime());
}

void GardenPOI::Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  if (GameManager::EnableSuperCheat) {
    baseData->executeDuration = 0;
  }
  BrewletData& worker = *brewlet->brewletData;
  worker.poiPosition = Cell();
  // The record must name the worker and the span before StartJob(), whose routine reads its
  // progress from it.
  baseData->Execute(worker.brewletId,
                    baseData->executeDuration * RarityDurationMultiplier(worker.rarity, worker.tier));
  StartJob(JobKind::Started, brewlet, onUpdate);
}

void GardenPOI::ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  StartJob(JobKind::Resumed, brewlet, onUpdate);
}

void GardenPOI::StartJob(JobKind kind, Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  // Without this, a second start would leave two routines working on the same record.
  StopRoutine(executeRoutine);
  AddProgressBar();
  executeRoutine = StartRoutine(RunJob(kind, brewlet, onUpdate));
}

Routine GardenPOI::RunJob(JobKind kind, Ref<GardenBrewlet> brewlet, Action onUpdate) {
  while (true) {
    CallIfSet(onUpdate);
    if (kind == JobKind::Started) {
      baseData->executeStartTick = Boosted(baseData->executeStartTick);
      baseData->executeEndTick = Boosted(baseData->executeEndTick);
    }
    // The progress of a job of no length is no number at all.
    if (baseData->TimeRemaining() <= 0 || !(baseData->Progress() < 1)) {
      break;
    }
    // Kept up to date on each frame, so a cancelled job leaves behind how far it got. The clamp
    // matters when the clock stands before the start and the progress is negative.
    baseData->savedProgress = Clamp01(baseData->Progress());
    co_await Wait::EndOfFrame();
  }
  ExecuteComplete(brewlet);
  // A job resumed from an earlier opening ends without the sound.
  if (kind == JobKind::Started) {
    ZNTOOL::AudioManager::OpenAudio(AudioType::explore_complete);
  }
}

void GardenPOI::ExecuteComplete(Ref<GardenBrewlet> brewlet) {
  RemoveProgressBar();
  StopRoutine(executeRoutine);
  // The record is closed before ExecuteDone(), so the kind has the last word on it: a flowerbed,
  // for one, clears the readiness there. The Brewlet is let go only after both.
  baseData->ExecuteComplete();
  ExecuteDone();
  if (brewlet) {
    brewlet->CompletedPOI();
  }
}

void GardenPOI::SkipToExecuteComplete() {
  // Keeps a finished job from bringing about its result twice.
  if (baseData->isExecuteCompleted) {
    return;
  }
  // One that is still on its way finds out when it arrives.
  const Ref<GardenBrewlet> occupant = Occupant();
  const bool isAtWork = occupant && occupant->State() == BrewletState::ExecutingPOI;
  // The job may never have begun, so the cell could still be on offer.
  baseData->isReadyToExecute = false;
  ExecuteComplete(isAtWork ? occupant : nullptr);
}

bool GardenPOI::IsWorkingFor(const GardenBrewlet& brewlet) const {
  // The record alone is not enough: it stays executing when the point is disabled, while the
  // routine ends.
  return executeRoutine.IsRunning() && baseData->isExecuting &&
         baseData->executingBrewletId == brewlet.brewletData->brewletId;
}

void GardenPOI::CancelExecute() {
  if (const Ref<GardenBrewlet> occupant = Occupant()) {
    occupant->CancelExecutePOI();
  }
  RemoveProgressBar();
  // With this cleared, TimeCatchup() no longer takes the job up. The saved progress is left as it
  // is.
  baseData->isExecuting = false;
  StopRoutine(executeRoutine);
}

void GardenPOI::OnMultiCellExecuteCancel(Vec2Int cellPos) {
  CellData& cell = *Controller()->grid.GetCell(cellPos);
  cell.isExecuting = false;
  cell.isReadyToExecute = false;
}

void GardenPOI::TimeCatchup() {
  if (!baseData->isExecuting) {
    return;
  }
  const Ref<GardenBrewlet> occupant = Occupant();
  const Ref<GardenBrewlet> worker = Controller()->FindBrewlet(baseData->executingBrewletId);
  // The occupant is found by where a Brewlet is bound, the worker by the id in the record. If
  // either is missing, or the worker is not at work here, the job cannot be settled and is given
  // up.
  if (!occupant || !IsAtWorkOn(worker, Cell())) {
    CancelExecute();
    return;
  }
  // After the clock was set back, the garden last ran now, as far as can be told.
  int64_t lastUpdate = Controller()->grid.LastUpdateTime();
  GardenClock::SettleStart(lastUpdate);
  const float away = GardenClock::SecondsSince(lastUpdate);
  const auto left =
      static_cast<float>(std::max(0.0, GardenClock::SecondsBetween(lastUpdate, baseData->ExecuteEndTime())));
  float& stamina = occupant->brewletData->stamina;

  // The stamina gives out first: with 30 left, 100 seconds away and 60 to go, 30 seconds are
  // credited and the job is cancelled. With 80 left, 20 away and 60 to go, it resumes with 60.
  // With 80 left, 100 away and 60 to go, it completes with 20 to spare.
  if (stamina < away && stamina < left) {
    // The credit has to be taken before the stamina is set to zero, as it is the time worked.
    baseData->AddTimeToExecuteProgress(lastUpdate, stamina);
    stamina = 0;
    CancelExecute();
    SendToNextWork(worker);
  } else if (away < left) {
    stamina -= away;
    worker->ResumeExecutePOI();
  } else {
    stamina -= left;
    ExecuteComplete(worker);
    SendToNextWork(worker);
  }
}
