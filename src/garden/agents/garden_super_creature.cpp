#include "garden/agents/garden_super_creature.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "foundation/common/editor_actions.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_poi.h"

namespace {

constexpr float kSearchInterval = 1;

bool IsEdible(Ref<GardenPOI> poi) {
  return GardenController::IsShrub(poi) || poi->baseData->cellType == CellType::BuriedTreasure;
}

}  // namespace

void GardenSuperCreature::Describe(Fields& fields) {
  GardenWalker::Describe(fields);
  fields.Value("attackRange", attackRange);
  fields.Value("attackDelay", attackDelay);
  fields.Value("attackAnimHeadstart", attackAnimHeadstart);
  fields.Value("ps", ps);
}

void GardenSuperCreature::OnCreate() {
  GardenWalker::OnCreate();
  anim = Owner()->GetInChildren<Animator>();
  ps->Play();
}

void GardenSuperCreature::OnFrame() {
  data.durationLeft -= Clock::DeltaTime();
  if (data.durationLeft < 0) {
    Controller()->RemoveSuperCreature(this);
  } else if (data.state == CreatureState::Idle && Clock::Time() - activatedIdleTime > kSearchInterval) {
    GoToNearestPOI();
  }
}

// Only when its time is up: one destroyed with the garden's objects as the garden opens again would leave
// its puff in the garden just opened.
void GardenSuperCreature::Vanish() {
  ps->Owner()->SetParent(Owner()->Parent());
  ps->SetDestroyOnStop(true);
  ps->Play();
  Owner()->SetActive(false);
  EditorActions::DestroyImmidiate(Owner());
}

void GardenSuperCreature::GoToNearestPOI() {
  activatedIdleTime = Clock::Time();
  const Ref<GardenPOI> target = Controller()->GetClosestSuperCreaturePOI(data.position);
  Path path = target ? FindPath(data.position, target->Cell()) : Path();
  if (path.empty()) {
    return;
  }
  data.moveToPosition = target->Cell();
  data.state = CreatureState::Moving;
  SetAnimation("Run");
  GoAlongPath(std::move(path), [this] { StartRoutine(Attack()); });
}

// The eating and the bite are one routine of the creature's own, which ends with it, so no handle of it
// needs to be kept to stop it.
Routine GardenSuperCreature::Attack() {
  SetAnimation("Idle");
  data.state = CreatureState::Attacking;
  co_await Wait::Seconds(attackDelay - attackAnimHeadstart);
  SetAnimation("Eat");
  co_await Wait::Seconds(attackAnimHeadstart);
  Bite();
  data.state = CreatureState::Idle;
}

void GardenSuperCreature::Bite() {
  for (const Ref<GardenPOI>& poi : Controller()->GetPOIsInRange(data.moveToPosition, attackRange)) {
    // What is eaten first may take others with it.
    if (poi->IsRunning() && IsEdible(poi)) {
      poi->SkipToExecuteComplete();
    }
  }
}
