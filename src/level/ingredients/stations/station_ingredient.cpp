/*
 * Shared services for the stations: landmarks looked up in the current level, the pointer
 * projected onto the table, and timed moves. The timed moves wrap their callbacks before handing
 * them to RoutineHelper or Move, so a station destroyed midway is not called back. Landmarks are
 * read anew at each call, so a current level must exist.
 */
#include "level/ingredients/stations/station_ingredient.h"

#include "engine/physics/rigid_body.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/screens/canvas_controller.h"
#include "level/content/level_assets.h"
#include "level/flow/cauldron.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/liquid/water_pfx_multi_pos.h"
#include "level/wand/move_spoon.h"
#include "shell/game/game_manager.h"

namespace {

// Turns a missing way-point into an exception, so callers can use the reference without a check.
const ObjectPath& TableMove() {
  const ObjectPath* move = Level::Current()->ingredientAnimation->FindMove(IngredientPosition::TablePosition);
  if (!move) {
    throw EngineFault("The level has no TablePosition way-point");
  }
  return *move;
}

}  // namespace

void StationIngredient::GrabIngredient(Action released, Action completed) {
  // With the flag set, this start is not reported here. Otherwise it is reported before the base
  // class handles the grab.
  if (!GameManager::miniLevelEventsForGroups) {
    GameManager::Instance()->MiniLevelStarted(Name());
  }
  IngredientBase::GrabIngredient(std::move(released), std::move(completed));
}

Vec3 StationIngredient::TablePoint() {
  return TableMove().transform->Position();
}

float StationIngredient::TableMoveSeconds() {
  return TableMove().moveDuration;
}

Vec3 StationIngredient::PotCenter() {
  return Level::Current()->cauldronPivot->Position();
}

float StationIngredient::CarryHeight() {
  return Level::Current()->cauldron->ingredientOverCauldronY;
}

void StationIngredient::ShowHint(UI_Tutorial::TutorialID id) {
  CanvasController::GetOverlay<UI_Tutorial>()->ShowTutorial(id);
}

void StationIngredient::HideHints() {
  CanvasController::GetOverlay<UI_Tutorial>()->HideTutorials();
}

void StationIngredient::HandToLevel(Ref<SceneObject> object) {
  object->SetParent(Level::Current()->Owner());
}

void StationIngredient::MakeSplash(Ref<SceneObject> parent, const std::vector<Ref<SceneObject>>& pieces) {
  const Ref<WaterPfxMultiPos> splash =
      Instantiate(LevelAssets::Instance()->waterPfxMultiPos, Vec3(0), Quat(), parent);
  splash->Init(0, pieces);
  // Queues the splash's object on the list that the spoon's stir clears.
  MoveSpoon::toDelete.push_back(splash->Owner());
}

// Empty when the ray misses the plane, so callers must handle a frame without a point.
std::optional<Vec3> StationIngredient::PointerOnTable() const {
  Vec3 hit;
  return RayCastUtil::YPlaneRaycast(RayCastUtil::PointerRay(cam), hit) ? std::optional(hit) : std::nullopt;
}

// Each call halves the gap, so a body 8 away is aimed at 4, then 2, then 1. The speed therefore
// depends on how often it is called.
void StationIngredient::EaseTowards(Vec3 position) {
  rb->MoveTo(Lerp(rb->Position(), position, 0.5f));
}

// The delay itself is not cancelled when the station goes; the wrapped action just does nothing.
void StationIngredient::After(float seconds, Action action) {
  RoutineHelper::DelayedCall(seconds, Guarded(std::move(action)));
}

void StationIngredient::Tween(float seconds, const Curve& curve, Progress onUpdate, Action onComplete) {
  RoutineHelper::Lerp(seconds, curve, WhileAlive(std::move(onUpdate)), Guarded(std::move(onComplete)));
}

void StationIngredient::TweenBodies(float seconds, const Curve& curve, Progress onUpdate, Action onComplete) {
  // Bodies are moved on physics steps, in time with the simulation, rather than between them.
  RoutineHelper::Lerp(seconds, curve, WhileAlive(std::move(onUpdate)), Guarded(std::move(onComplete)),
                      /*unscaledTime=*/false, /*physicsStep=*/true);
}

void StationIngredient::Slide(Ref<SceneObject> object, Vec3 offset, float seconds, const Curve& curve,
                              Action onComplete) {
  // The start is read once, here. Each update sets the position outright, so anything else that
  // moves the object during the slide is overridden.
  const Vec3 start = object->Position();
  Tween(
      seconds, curve, [=](float t) { object->SetPosition(Lerp(start, start + offset, t)); },
      std::move(onComplete));
}

void StationIngredient::Travel(Vec3 position, Action onArrival) {
  Move(IngredientPosition::TablePosition, position, Guarded(std::move(onArrival)));
}

// onDeparture runs after the one-second pause, just before the move begins, and EndedIngredient
// only on arrival. A station destroyed before then reaches neither of the steps still to come.
void StationIngredient::ReturnAndEnd(Vec3 position, Action onDeparture) {
  After(1, [=, this] {
    CallIfSet(onDeparture);
    Move(IngredientPosition::ExitPosition, position, Guarded([this] { EndedIngredient(); }));
  });
}

// Combines two checks: the station must still be alive, and the action may be empty. Callers can
// therefore pass a default Action and still get something callable.
Action StationIngredient::Guarded(Action action) {
  return WhileAlive([action = std::move(action)] { CallIfSet(action); });
}

const Curve& StationIngredient::Even() {
  // Built on first use and kept for the rest of the program, so the returned reference stays valid
  // for moves that outlast the caller.
  static const Curve even = Curve::Linear(0, 0, 1, 1);
  return even;
}
