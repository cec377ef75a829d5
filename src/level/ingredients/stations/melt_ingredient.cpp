/*
 * Runs one melt from grab to empty pot. GrabIngredient carries the pot above the table and swaps
 * its lid for a burner; from then on OnFrame turns the pointer into `wantedPos`, and the body's
 * height into heat and `progress`, while OnPhysicsStep eases the body after `wantedPos`. Once
 * `progress` passes 1, the component switches itself off and a chain of timed callbacks takes
 * over: burner out, pot to the cauldron, tip, wait, tip back, shelf in, exit. Each link starts the
 * next, so a callback that is dropped leaves the ingredient without its EndedIngredient call.
 */
#include "level/ingredients/stations/melt_ingredient.h"

#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/input/ray_cast_util.h"
#include "level/content/curve_manager.h"
#include "level/flow/level.h"
#include "level/wand/move_spoon.h"

namespace {

using CameraPosition = CameraPositions::CameraPosition;

// World heights of the pot.
constexpr float kLowest = 2;
// At or below this height the heat is 1; it fades to 0 one unit higher, so a pot at rest gets
// nothing from the flame.
constexpr float kFullHeatHeight = 3;
constexpr float kRestHeight = 4.5f;
constexpr float kHighest = 6;

constexpr float kRiseSpeed = 2;
/// A melt that has begun goes on off the flame, at this share of its progress.
constexpr float kStoredHeat = 0.25f;

}  // namespace

void MeltIngredient::Describe(Fields& fields) {
  StationIngredient::Describe(fields);
  fields.Value("ingredientPivot", ingredientPivot);
  fields.Value("ingredient", ingredient);
  fields.Value("meltSurface", meltSurface);
  fields.Value("fillTarget", fillTarget);
  fields.Value("liquidRotatePivot", liquidRotatePivot);
  fields.Value("liquidPourMaxPivot", liquidPourMaxPivot);
  fields.Value("liquidLipPivot", liquidLipPivot);
  fields.Value("burnerPivot", burnerPivot);
  fields.Value("pourPfx", pourPfx);
  fields.Value("simmerPfx", simmerPfx);
  fields.Value("meltDuration", meltDuration);
  fields.Value("lid", lid);
  fields.Value("ingredientStartPos", ingredientStartPos);
  fields.Value("ingredientStartScale", ingredientStartScale);
  fields.Value("ingredientEndScale", ingredientEndScale);
  fields.Value("liquidUpCurve", liquidUpCurve);
  fields.Value("ingredientScaleCurve", ingredientScaleCurve);
  fields.Value("ingredientMoveCurve", ingredientMoveCurve);
}

// Start and end scale come out equal, which makes the scaling in SetMeltProgress do nothing until
// a different end scale is entered. Calling this again overwrites that entry.
void MeltIngredient::SetStartValues() {
  ingredientStartPos = ingredientPivot->LocalPosition();
  ingredientStartScale = ingredientEndScale = ingredientPivot->LocalScale();
}

void MeltIngredient::OnCreate() {
  StationIngredient::OnCreate();
  // Keeps OnFrame from heating and moving the pot before it has arrived above the table.
  SetEnabled(false);
  burnerPivot->SetActive(false);
  pourPfx->SetEmitting(false);
  pourPfx->Owner()->SetActive(false);
}

void MeltIngredient::GrabIngredient(Action released, Action completed) {
  StationIngredient::GrabIngredient(std::move(released), std::move(completed));
  // Must be read before HandToLevel changes the parent; Complete puts the pot back under it.
  grabParent = Owner()->Parent();
  HandToLevel(Owner());
  const Vec3 target = TablePoint();
  // The plane faces along the forward axis, so a drag changes x and y and leaves the depth alone.
  inputPlane = Plane::Through(target, -kForward);
  CameraPositions::LerpPosition(CameraPosition::Melt, 0.5f);
  SwapLidForBurner(target);

  wantedPos = target + kUp * kRestHeight;
  Travel(wantedPos, [this] {
    SetEnabled(true);
    meltState = MeltState::Melt;
  });
  Level::Current()->MoveOutIngredientGroup();
}

void MeltIngredient::SwapLidForBurner(Vec3 target) {
  const Vec3 lidStart = lid->LocalPosition();
  // The offset is given in world directions but the lid is tweened in local space, hence the
  // conversion.
  const Vec3 lidEnd = lidStart + lid->InverseTransformDirection({10, 20, 0});
  const Vec3 burnerStart = target + Vec3(-10, 0, 0);
  HandToLevel(burnerPivot);
  burnerPivot->SetPosition(burnerStart);
  burnerPivot->SetActive(true);
  Tween(
      1, Even(),
      [=, this](float t) {
        lid->SetLocalPosition(Lerp(lidStart, lidEnd, t));
        burnerPivot->SetPosition(Lerp(burnerStart, target, t));
      },
      [this] { lid->SetActive(false); });
}

void MeltIngredient::OnFrame() {
  FollowPointer();
  // Heat from 0 to 1. At height 3.5 the flame gives 0.5; at rest height it gives 0, and a
  // half-done melt goes on at 0.25 * 0.5 = 0.125. With no progress yet, a pot at rest doesn't melt
  // at all.
  const float yDist = std::max(Clamp01(1 - (rb->Position().y - kFullHeatHeight)), kStoredHeat * progress);
  progress += yDist * Clock::DeltaTime() / meltDuration;
  SetMeltProgress();
  UpdateProgressUI(progress);
  // Stored heat can't exceed 0.25 while progress is at most 1, so only the flame itself, below
  // height 3.75, makes the pot simmer.
  Simmer(yDist > kStoredHeat && progress <= 1);
  if (progress > 1) {
    SetEnabled(false);
    MoveToCauldron();
  }
}

void MeltIngredient::OnPhysicsStep() {
  if (meltState == MeltState::Melt) {
    EaseTowards(wantedPos);
  }
}

// Drags by the pointer's movement since the last frame, not to its position, so the pot doesn't
// jump to the finger on a press. `isPressing` keeps a pointer still held from before the first
// press here from dragging with an unset `lastInput`.
void MeltIngredient::FollowPointer() {
  if (RayCastUtil::IsMouseDown()) {
    isPressing = true;
    lastInput = PointerOnInputPlane();
  }
  if (!isPressing || !Input::PointerHeld()) {
    // On release the target climbs from 2 to 4.5 in 1.25 seconds. A target above the rest height
    // is cut to it at once, and EaseTowards smooths the way down.
    wantedPos.y = Clamp(wantedPos.y + kRiseSpeed * Clock::DeltaTime(), kLowest, kRestHeight);
    return;
  }
  const Vec3 newInput = PointerOnInputPlane();
  wantedPos += newInput - lastInput;
  wantedPos.x = Clamp(wantedPos.x, -2, 2);
  wantedPos.y = Clamp(wantedPos.y, kLowest, kHighest);
  lastInput = newInput;
}

// A ray that misses the plane, as one parallel to it, leaves the pot's target where it is rather than throw
// it to the camera.
Vec3 MeltIngredient::PointerOnInputPlane() const {
  Vec3 hit;
  return RayCastUtil::PlaneRaycast(RayCastUtil::PointerRay(cam), inputPlane, hit) ? hit : lastInput;
}

void MeltIngredient::SetMeltProgress() {
  // The clamp holds the pose at its end values when the last frame carries `progress` past 1 or a
  // curve overshoots.
  const auto share = [this](const Curve& curve) { return Clamp01(curve.Evaluate(progress)); };
  const Vec3 full = fillTarget->LocalPosition();
  meltSurface->SetLocalPosition(full * share(liquidUpCurve));
  // The solid sinks by up to a quarter of the fill offset while the surface rises by all of it.
  ingredientPivot->SetLocalPosition(ingredientStartPos + full * (-0.25f * share(ingredientScaleCurve)));
  ingredientPivot->SetLocalScale(Lerp(ingredientStartScale, ingredientEndScale, share(ingredientMoveCurve)));
}

void MeltIngredient::Simmer(bool on) {
  for (const Ref<ParticleEmitter>& emitter : simmerPfx) {
    emitter->SetEmitting(on);
  }
}

void MeltIngredient::MoveToCauldron() {
  Slide(burnerPivot, {10, 0, 0}, 1, Even(), [this] {
    // Undoes the HandToLevel of SwapLidForBurner, so the burner belongs to the pot again.
    burnerPivot->SetParent(Owner());
    burnerPivot->SetActive(false);
  });
  const bool isMerge = Level::Current()->isBrewletMergeLevel;
  CameraPositions::LerpPosition(isMerge ? CameraPosition::Merge : CameraPosition::Start, 0.5f);
  Travel({PotCenter().x + 4, CarryHeight() + 2, PotCenter().z},
         [this] { After(0.5f, [this] { PourContent(); }); });
}

// Two timelines start together: the liquid's two-second run to the lip, and the pot's tip of one
// second, hold of one second and tip back of one second. The stream emits from 1 to 1.7 seconds,
// within the hold.
void MeltIngredient::PourContent() {
  RunLiquidToLip();
  ingredient->Owner()->SetActive(false);
  const Quat upright = Owner()->Rotation();
  const Quat tipped = Euler(0, 0, 135);
  const Action tipBack = [=, this] {
    TurnPot(tipped, upright, [this] { After(0.5f, [this] { Complete(); }); });
  };
  TurnPot(upright, tipped, [=, this] { After(1, tipBack); });
}

void MeltIngredient::RunLiquidToLip() {
  meltSurface->SetParent(liquidRotatePivot);
  const Vec3 start = liquidRotatePivot->LocalPosition();
  const Quat startRotation = liquidRotatePivot->LocalRotation();
  const Vec3 lip = liquidLipPivot->LocalPosition();
  Vec3 crest = liquidPourMaxPivot->LocalPosition();
  // The crest's authored height is replaced by one 70% of the way from start to lip: from 0 to 1
  // that is 0.7.
  crest.y = Lerp(start.y, lip.y, 0.7f);
  liquidPourMaxPivot->SetLocalPosition(crest);
  const Curve easeOut = CurveManager::GetCurve("EaseOut");
  pourPfx->Owner()->SetActive(true);
  Tween(
      2, Even(),
      [=, this](float t) {
        pourPfx->SetEmitting(t > 0.5f && t <= 0.85f);
        // Two straight legs of equal time: t = 0.25 is halfway to the crest, t = 0.75 halfway from
        // there to the lip.
        liquidRotatePivot->SetLocalPosition(t < 0.5f ? Lerp(start, crest, 2 * t)
                                                     : Lerp(crest, lip, 2 * t - 1));
        liquidRotatePivot->SetLocalRotation(Lerp(startRotation, Euler(0, 0, -100), easeOut.Evaluate(t)));
      },
      [this] {
        // Takes the emitter out of the pot before Complete sends the pot away and deactivates it.
        HandToLevel(pourPfx->Owner());
        MoveSpoon::toDelete.push_back(pourPfx->Owner());
      });
}

void MeltIngredient::TurnPot(Quat from, Quat to, Action onComplete) {
  TweenBodies(
      1, Even(), [=, this](float t) { rb->TurnTo(Lerp(from, to, t)); }, std::move(onComplete));
}

void MeltIngredient::Complete() {
  // The shelf drew back for the burner; the group may take another ingredient from it.
  Level::Current()->MoveInIngredientGroup();
  After(0.5f, [this] {
    Move(IngredientPosition::ExitPosition, Guarded([this] {
           Owner()->SetParent(grabParent);
           Owner()->SetActive(false);
           EndedIngredient();
         }));
  });
}
