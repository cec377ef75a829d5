/*
 * Moves a kinematic body across the garden grid as a routine that advances once per physics step.
 * GoAlongPath wraps the path in WalkPath and gives it to StartWalk, which ends the previous walk
 * first, so two walks never pull at the same body. WalkPath moves the body but only notes the
 * heading in `wantedRotation`; Turn has to be called separately to bring the body round. OnCreate
 * must have run before, as it fetches that body.
 */
#include "garden/agents/garden_walker.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_grid_path_finding.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"

namespace {

constexpr const char* allAnimTriggers[] = {
    "Fishing", "SkippingWalk", "SleepInHammock", "Construction_01", "Construction_02", "Working", "Idle"};

/// How far from the last cell's centre a walk ends, in cells.
constexpr float kStopShort = 0.75f;

float CellsPerSecond() {
  return GardenController::IncreasedWorkSpeed() ? LevelAssets::Funnel()->increaseWorkerWalkSpeedMultiplier
                                                : 1;
}

}  // namespace

void GardenWalker::Describe(Fields& fields) {
  fields.Value("zeroY", zeroY);
}

void GardenWalker::OnCreate() {
  rb = Get<RigidBody>();
  wantedRotation = Owner()->Rotation();
}

Ref<GardenController> GardenWalker::Controller() const {
  // The lookup is repeated on later calls for as long as it finds nothing.
  if (!_controller) {
    _controller = Owner()->GetInParent<GardenController>();
  }
  return _controller;
}

void GardenWalker::SetAnimation(const std::string& triggerToSet) {
  const Ref<Animator> animator = Anim();
  if (!animator) {
    return;
  }
  for (const char* trigger : allAnimTriggers) {
    animator->ResetTrigger(trigger);
  }
  animator->SetTrigger(triggerToSet);
}

GardenWalker::Path GardenWalker::FindPath(Vec2Int from, Vec2Int to) {
  Path path;
  if (from != to) {
    GardenGridPathFinding::GetPath(from, to, path);
  }
  return path;
}

void GardenWalker::StartWalk(Routine walk) {
  StopWalk();
  goToPOIRoutine = StartRoutine(std::move(walk));
}

void GardenWalker::GoAlongPath(Path path, Action onComplete) {
  StartWalk(WalkPath(std::move(path), std::move(onComplete)));
}

Routine GardenWalker::WalkPath(Path path, Action onComplete) {
  const GardenGrid& grid = Controller()->grid;
  Vec3 from = StandingAt(rb->Position());
  float walked = 0;
  // Starts at 1, since the first stretch runs from where the body stands. A path of fewer than two
  // cells goes straight to `onComplete`.
  for (size_t next = 1; next < path.size(); ++next) {
    const bool isLast = next + 1 == path.size();
    const Vec3 to = StandingAt(grid.GridPosToWorld(path[next]));
    const float length = Length(Vec2(path[next] - path[next - 1]));
    wantedRotation = Heading(from, to);
    // Each stretch takes at least one step, so no walk ends inside the call that starts it.
    do {
      // Dividing by the length keeps the pace equal on diagonals, which are about 1.41 long. A
      // last stretch of length 1 ends once `walked` exceeds 0.25.
      rb->MoveTo(Lerp(from, to, walked / length));
      co_await Wait::PhysicsStep();
      walked += CellsPerSecond() * Clock::kPhysicsStep;
    } while (walked <= (isLast ? length - kStopShort : length));
    // The overshoot carries over: 1.02 walked on a stretch of 1 starts the next at 0.02, so no
    // time is lost at a cell.
    walked -= length;
    from = to;
    if (!isLast) {
      PassCell(path[next]);
    }
  }
  onComplete();
}

void GardenWalker::Turn() {
  // 90 degrees off becomes 45, then 22.5, so the pace depends on how often this is called.
  rb->TurnTo(Slerp(rb->Rotation(), wantedRotation, 0.5f));
}

Vec3 GardenWalker::StandingAt(Vec3 point) const {
  return {point.x, Controller()->grid.worldOffset.y + zeroY, point.z};
}

Quat GardenWalker::Heading(Vec3 from, Vec3 to) {
  return LookRotation(ProjectOnPlane(to - from, kUp));
}
