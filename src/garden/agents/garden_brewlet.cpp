// A Brewlet's look, and what the player's hand does to it.

#include "garden/agents/garden_brewlet.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/player_data.h"
#include "garden/agents/stamina_bar.h"
#include "garden/buildings/garden_building.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_clock.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"

namespace {

constexpr float kModelScale = 0.2f;
// The share added at full boost: a model at 0.2 grows to 0.2 * 1.5 = 0.3.
constexpr float kBoostGrowth = 0.5f;
constexpr float kCircleDepth = 0.4f;

/// In seconds. A check that comes later than the second of these loses its beat.
constexpr float kIdleInterval = 1;
constexpr float kLateIdleInterval = 1.2f;

/// A sleeper wakes above this share of its stamina.
constexpr float kRested = 0.75f;

}  // namespace

void GardenBrewlet::Describe(Fields& fields) {
  GardenWalker::Describe(fields);
  fields.Value("staminaBarCanvas", staminaBarCanvas);
  fields.Value("staminaBar", staminaBar);
  fields.Value("speedUpFX", speedUpFX);
}

void GardenBrewlet::LoadData(std::shared_ptr<BrewletData> data) {
  brewletData = std::move(data);
  // Brings a saved value outside the range back into it, before RestInBuilding adds to it.
  brewletData->stamina = Clamp(brewletData->stamina, 0, Controller()->brewletMaxStamina);
  StandOn(brewletData->position);
  if (brewletData->tier > 0) {
    circlePfx = Instantiate(MeshAssets::Instance()->brewletGroundCircle, Owner());
    circlePfx->Owner()->SetLocalPosition(-kUp * kCircleDepth);
  }
  // Has to come before the poses below: it makes the mallet that ShowMallet switches, and starts
  // the walking clip, which would otherwise replace the construction one.
  BuildModel();
  if (State() == BrewletState::InBuilding) {
    RestInBuilding();
  }
  if (State() == BrewletState::ExecutingPOI && CurrentPOI().As<GardenBuilding>()) {
    SetAnimation("Construction_01");
    ShowMallet(true);
  }
}

void GardenBrewlet::SaveData() {
  Controller()->grid.SetBrewletData(brewletData);
}

void GardenBrewlet::BuildModel() {
  const std::shared_ptr<SavedBrewlet> saved = PlayerData::GetSavedBrewlet(brewletData->brewletId);
  prizeBody = PrizeBody::Build(saved->contributions, saved->tier, Owner());
  if (!prizeBody) {
    return;
  }
  prizeBodyScale = Vec3(kModelScale);
  prizeBody->Owner()->SetLocalScale(prizeBodyScale);
  // Emerge holds the body zeroY above its point; lowering the model by as much puts the model's
  // origin back at that point.
  prizeBody->Owner()->SetLocalPosition(-kUp * zeroY);
  prizeBody->Owner()->SetLocalRotation(AngleAxis(180, kUp));
  SetAnimation("SkippingWalk");
}

void GardenBrewlet::RestInBuilding() {
  const Ref<GardenController> garden = Controller();
  // Credits the whole time since the grid's last update in one sum. With a multiplier of 0.5, 60
  // seconds give 30, so 80 of 100 stops at 100.
  const float regained =
      garden->brewletRegenMultiplier * GardenClock::SecondsSince(garden->grid.LastUpdateTime());
  brewletData->stamina = std::min(brewletData->stamina + regained, garden->brewletMaxStamina);
  if (const Ref<GardenBuilding> building = CurrentBuilding()) {
    // With no slot under its id it stays on the cell where LoadData has stood it.
    if (const auto slot = building->GetSlotPivot(brewletData->brewletId)) {
      SitIn(*slot);
    }
  }
}

Ref<Animator> GardenBrewlet::Anim() const {
  return prizeBody ? prizeBody->anim : nullptr;
}

void GardenBrewlet::ShowMallet(bool shown) {
  if (prizeBody) {
    prizeBody->mallet->SetActive(shown);
  }
}

// Empty when the record names no point, and also when the garden has none at that cell.
// GiveUpIfPOIIsGone tells the two apart by asking HasPOI first.
Ref<GardenPOI> GardenBrewlet::CurrentPOI() const {
  return brewletData->HasPOI() ? Controller()->GetGardenPOI(brewletData->poiPosition) : nullptr;
}

Ref<GardenBuilding> GardenBrewlet::CurrentBuilding() const {
  return Controller()->GetGardenPOI(brewletData->buildingPosition).As<GardenBuilding>();
}

Vec2Int GardenBrewlet::CellUnderBody() const {
  return Controller()->grid.WorldToGrid(rb->Position());
}

void GardenBrewlet::StandOn(Vec2Int cell) {
  brewletData->position = cell;
  rb->SetPosition(StandingAt(Controller()->grid.GridPosToWorld(cell)));
}

void GardenBrewlet::OnFrame() {
  // Comes first, so that a Brewlet whose point has vanished is already idle when its state is
  // tested below.
  GiveUpIfPOIIsGone();
  const float waited = Clock::Time() - brewletData->lastIdleTime;
  if (State() == BrewletState::Idle && waited > kIdleInterval) {
    // A check that is on time moves the beat by exactly one interval, so small delays do not add
    // up: from 10, a check at 11.05 sets 11, and the next is due just after 12. After a wait of 3
    // seconds the beat jumps to the present, or the missed checks would follow on successive
    // frames.
    brewletData->lastIdleTime += waited > kLateIdleInterval ? waited : kIdleInterval;
    ActivateIdleBrewlet();
  }
}

void GardenBrewlet::OnPhysicsStep() {
  if (brewletData->HasPOI() || State() == BrewletState::WalkingToBuilding) {
    Turn();
    KeepPoseInRecord();
  }
  ShowBoost();
}

// ResumeExecutePOI puts the body back from this pose, which is finer than the cell alone.
void GardenBrewlet::KeepPoseInRecord() {
  brewletData->worldPosition = rb->Position();
  brewletData->worldRotation = rb->Rotation();
}

void GardenBrewlet::ShowBoost() {
  const bool isBoosted = GardenController::IncreasedWorkSpeed();
  speedUpFX->SetActive(isBoosted);
  // Moves by one physics step's time on each step, so growing or shrinking fully takes a second.
  const float grown = MoveTowards(prizeBodyScaleProgress, isBoosted ? 1.0f : 0.0f, Clock::kPhysicsStep);
  // The exchange stores the new progress and gives the old, so the scale is written only when it
  // has changed. It is the left operand, so progress moves on even without a model. At 0.5 the
  // factor is 1.25.
  if (std::exchange(prizeBodyScaleProgress, grown) != grown && prizeBody) {
    prizeBody->Owner()->SetLocalScale(prizeBodyScale * (1 + kBoostGrowth * grown));
  }
}

void GardenBrewlet::SetIdle() {
  SetAnimation("Idle");
  ShowMallet(false);
  brewletData->SetIdle();
}

void GardenBrewlet::SetBusy() {
  SetAnimation("Idle");
  // Picked up, it lets go of its mallet and its clearing effect, or they would go with it wherever it is
  // sent next.
  ShowMallet(false);
  if (const Ref<GardenPOI> poi = CurrentPOI(); poi && State() == BrewletState::ExecutingPOI) {
    poi->CancelExecute();
  }
  RemoveShrubPfx(true);
  StopWalk();
  // Only one with a building has a slot to free and a parent to be taken off.
  if (brewletData->HasBuilding()) {
    LeaveBuilding();
  }
  // Set last, because the test for a running job above needs the state that it had before.
  brewletData->brewletState = BrewletState::Busy;
}

// SetIdle alone would neither stop the walk nor free the slot, so SetBusy goes first.
void GardenBrewlet::Recall() {
  SetBusy();
  SetIdle();
}

void GardenBrewlet::Emerge(Vec3 point) {
  rb->SetPosition(point + kUp * zeroY);
  if (const Ref<Animator> animator = Anim()) {
    // Or the trigger that is waiting would cut the clip short.
    animator->ResetTrigger("Idle");
    animator->Play("EmergeFromCauldron");
  }
  ZNTOOL::AudioManager::OpenAudio(AudioType::explore_pick);
}

void GardenBrewlet::DragTo(Vec3 pos) {
  rb->MoveTo(pos);
}

void GardenBrewlet::DropBrewlet() {
  const Ref<GardenController> garden = Controller();
  const Vec2Int cell = garden->grid.ClampToGrid(CellUnderBody());
  // On the grid it keeps its exact place within the cell; dropped outside, it is moved to the cell
  // that clamping gives.
  if (cell == CellUnderBody()) {
    brewletData->position = cell;
    // It lands: carried, it hung on the pointer's plane, and a Brewlet that stays idle would hover there.
    rb->SetPosition(StandingAt(rb->Position()));
  } else {
    StandOn(cell);
  }
  // Must precede the search below: GoToPOI refuses a Brewlet whose state is still WalkingToPOI. It
  // also leaves it idle if no work is found.
  SetIdle();

  const Ref<GardenPOI> below = garden->GetGardenPOI(cell);
  if (below && !below->IsWalkable()) {
    // At its standing height, as everywhere: at the ground's, its model would sink half into it.
    StandOn(garden->GetClosestEmpty(cell));
    brewletData->poiPosition = brewletData->position;
    brewletData->moveToPosition = brewletData->position;
    // GoToPOI sets both positions anew if it sets off. If it refuses, as when the point is not
    // ready or no path leads there, the general search starts at once instead of at the next idle
    // check.
    if (!below->IsOccupied() && !GoToPOI(below)) {
      ActivateIdleBrewlet();
    }
  } else if (const auto poi =
                 garden->GetAvailablePOINoPrio(cell, garden->grid.WorldToGridFloat(rb->Position()))) {
    GoToPOI(poi);
  }
}

void GardenBrewlet::DrainStamina() {
  staminaBar->SetProgress(brewletData->stamina / Controller()->brewletMaxStamina);
}

void GardenBrewlet::RegenStamina() {
  const float most = Controller()->brewletMaxStamina;
  // Both limits are inclusive: with a maximum of 100, a sleeper still rests at 75 and is woken at
  // 76, while one in a building rests up to 100.
  const bool isResting = (State() == BrewletState::Sleeping && brewletData->stamina <= kRested * most) ||
                         (State() == BrewletState::InBuilding && brewletData->stamina <= most);
  if (!isResting) {
    brewletData->stamina = most;
    // Lets go of any walk, job or slot first, as the search that follows may send it somewhere
    // else.
    Recall();
    ActivateIdleBrewlet();
  }
  staminaBar->SetProgress(brewletData->stamina / most, true);
}
