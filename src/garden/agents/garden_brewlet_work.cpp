// How a Brewlet finds work, gets there, and does it.

#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/buildings/garden_building.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_pool.h"

namespace {

constexpr float kDirectSecondsPerUnit = 0.25f;

}  // namespace

void GardenBrewlet::ActivateIdleBrewlet() {
  const Ref<GardenController> garden = Controller();
  if (const Ref<GardenBuilding> building = garden->GetAvailableBuilding(brewletData->position)) {
    GoToBuilding(building);
  } else if (const Ref<GardenPOI> poi = garden->GetAvailablePOI(brewletData->position)) {
    GoToPOI(poi);
  } else {
    GoNoNearestEmptyCell([this] {
      SetIdle();
      ActivateIdleBrewlet();
    });
  }
}

bool GardenBrewlet::GoToPOI(Ref<GardenPOI> poi) {
  if (State() == BrewletState::WalkingToPOI || !poi->baseData->isReadyToExecute ||
      !GoToGridPosition(poi->Cell(), [this] { ExecutePOI(); })) {
    return false;
  }
  brewletData->poiPosition = poi->Cell();
  brewletData->brewletState = BrewletState::WalkingToPOI;
  return true;
}

bool GardenBrewlet::GoToBuilding(Ref<GardenBuilding> building) {
  if (State() == BrewletState::WalkingToBuilding || !building->HasEmptyBrewletSlot() ||
      !GoToGridPosition(building->Cell(), [this] { ArriveAtBuilding(); })) {
    return false;
  }
  building->ReserveSlot(this);
  brewletData->buildingPosition = building->Cell();
  brewletData->brewletState = BrewletState::WalkingToBuilding;
  return true;
}

bool GardenBrewlet::GoToGridPosition(Vec2Int targetPos, Action onComplete) {
  Path path = FindPath(brewletData->position, targetPos);
  if (path.empty()) {
    return false;
  }
  SetAnimation("SkippingWalk");
  brewletData->moveToPosition = targetPos;
  GoAlongPath(std::move(path), std::move(onComplete));
  return true;
}

bool GardenBrewlet::GoNoNearestEmptyCell(Action onReachedCell) {
  if (State() == BrewletState::WalkingToPOI) {
    return false;
  }
  const Vec2Int target = Controller()->GetClosestEmpty(CellUnderBody());
  // With nowhere else to go it stays idle, to ask again in a second, rather than skip on the spot and
  // ask again every frame.
  if (target == CellUnderBody()) {
    brewletData->position = target;
    return false;
  }
  SetAnimation("SkippingWalk");
  brewletData->brewletState = BrewletState::WalkingToEmpty;
  StartWalk(WalkToEmpty(target, std::move(onReachedCell)));
  return true;
}

Routine GardenBrewlet::WalkToEmpty(Vec2Int target, Action onReachedCell) {
  const GardenGrid& grid = Controller()->grid;
  // At its standing height: at the ground's, its model would sink half into it.
  const Vec3 to = StandingAt(grid.GridPosToWorld(target));
  wantedRotation = Heading(rb->Position(), to);
  Vec3 place = rb->Position();
  do {
    co_await Wait::EndOfFrame();
    place = MoveTowards(place, to, grid.cellSize * Clock::DeltaTime());
    rb->SetPosition(place);
  } while (place != to);
  brewletData->position = target;
  onReachedCell();
}

void GardenBrewlet::GoToPOI3(Ref<GardenPOI> poi) {
  if (State() == BrewletState::WalkingToPOI) {
    return;
  }
  SetAnimation("SkippingWalk");
  brewletData->moveToPosition = poi->Cell();
  brewletData->poiPosition = poi->Cell();
  brewletData->brewletState = BrewletState::WalkingToPOI;
  StartWalk(WalkStraightTo(poi));
}

Routine GardenBrewlet::WalkStraightTo(Ref<GardenPOI> poi) {
  const Vec3 from = StandingAt(rb->Position());
  const Vec3 way = StandingAt(poi->Owner()->Position()) - from;
  const Vec3 to = from + way - Normalized(way);
  const Quat startRotation = rb->Rotation();
  const float seconds = std::max(Length(way) * kDirectSecondsPerUnit, Clock::kPhysicsStep);
  for (float t = 0; t < 1;) {
    co_await Wait::PhysicsStep();
    if (!poi || poi->Occupant() != this) {
      SetIdle();
      co_return;
    }
    t += Clock::kPhysicsStep / seconds;
    rb->MoveTo(Lerp(from, to, t));
    wantedRotation = Slerp(startRotation, LookRotation(way), t);
    brewletData->position = Controller()->grid.ClampToGrid(CellUnderBody());
  }
  ExecutePOI();
}

void GardenBrewlet::ArriveAtBuilding() {
  const Ref<GardenBuilding> building = CurrentBuilding();
  if (const auto slot = building ? building->BrewletEnterBuilding(this) : std::nullopt) {
    EnterBuilding(*slot);
  } else {
    SetIdle();
  }
}

void GardenBrewlet::EnterBuilding(const BuildingMesh::BrewletSlot& slot) {
  SetAnimation(EnumName(slot.animationName));
  brewletData->brewletState = BrewletState::InBuilding;
  SitIn(slot);
}

void GardenBrewlet::SitIn(const BuildingMesh::BrewletSlot& slot) {
  Owner()->SetParent(slot.transform, KeepPose::Local);
  Owner()->SetLocalPosition(Vec3(0));
  Owner()->SetLocalRotation(Quat());
}

void GardenBrewlet::LeaveBuilding() {
  if (const Ref<GardenBuilding> building = CurrentBuilding()) {
    building->ClearBrewletSlot(this);
  }
  // The slot may be tilted, or in the middle of a tap's punch.
  const Quat upright = Heading(Vec3(0), Owner()->Forward());
  Owner()->SetParent(Controller()->Owner());
  Owner()->SetRotation(upright);
  Owner()->SetLocalScale(Vec3(1));
}

void GardenBrewlet::ExecutePOI() {
  const Ref<GardenPOI> poi = CurrentPOI();
  if (!poi || !poi->baseData->isReadyToExecute) {
    SetIdle();
    return;
  }
  poi->Execute(this, StartWorking());
}

void GardenBrewlet::ResumeExecutePOI() {
  const Ref<GardenPOI> poi = CurrentPOI();
  if (!poi) {
    SetIdle();
    return;
  }
  // A place that is not beside its work is from a damaged save, or from a garden that has been moved.
  const GardenGrid& grid = Controller()->grid;
  if (Distance(grid.WorldToGridFloat(brewletData->worldPosition), Vec2(brewletData->position)) < 2) {
    rb->SetPosition(StandingAt(brewletData->worldPosition));
  }
  // A damaged turn would skew the body.
  wantedRotation = Normalized(brewletData->worldRotation);
  rb->SetRotation(wantedRotation);
  poi->ResumeExecute(this, StartWorking());
  // A damaged save may set it to work where no job is given, such as on a cell of a point that is worked
  // from elsewhere or not at all. Nothing would ever end that, so the job is given up, and it looks for work.
  if (State() == BrewletState::ExecutingPOI && !poi->IsWorkingFor(*this) &&
      !poi->OwnerPOI()->IsWorkingFor(*this)) {
    poi->CancelExecute();
    CompletedPOI();
  }
}

Action GardenBrewlet::StartWorking() {
  const bool isBuilding = CurrentPOI()->baseData->cellType == CellType::Building;
  AddShrubPFX();
  SetAnimation(isBuilding ? "Construction_01" : "Working");
  ShowMallet(isBuilding);
  brewletData->brewletState = BrewletState::ExecutingPOI;
  return WhileAlive([this] { GiveUpIfPOIIsGone(); });
}

// Through CompletedPOI, so that the clearing effect goes too: still held, it would play on where the point
// stood, and the next shrub would get none of its own.
void GardenBrewlet::GiveUpIfPOIIsGone() {
  if (brewletData->HasPOI() && !CurrentPOI()) {
    CompletedPOI();
  }
}

void GardenBrewlet::CompletedPOI() {
  StopWalk();
  RemoveShrubPfx(true);
  SetIdle();
}

void GardenBrewlet::AddShrubPFX() {
  const CellType kind = CurrentPOI()->OwnerPOI()->baseData->cellType;
  if (clearingShrubFX || (kind != CellType::Shrub && kind != CellType::HiddenBuilding)) {
    return;
  }
  clearingShrubFX = GardenPool::GetClearingEffect();
  clearingShrubFX->Owner()->SetPosition(Controller()->grid.GridPosToWorld(brewletData->poiPosition));
  clearingShrubFX->Owner()->LookAt(rb->Position());
  clearingShrubFX->Ps()->Play();
}

void GardenBrewlet::RemoveShrubPfx(bool playUntilNoParticles) {
  GardenPool::ReturnClearingEffect(std::exchange(clearingShrubFX, nullptr), playUntilNoParticles);
}
