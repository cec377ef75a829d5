/*
 * A vial goes through three states: it is dragged over the table, glides beside the pot while
 * input is ignored, and is then scooped from. While scooping, the pointer drives the animator's
 * progress parameter, and the clip's events call back to load the spoon and drop a copy of the
 * load. The drop hands the rest of that scoop to autoPlay, which also counts it. After the last
 * scoop the component disables itself and the vial travels back to where it was grabbed.
 */
#include "level/ingredients/stations/scoop_ingredient.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "level/flow/level.h"
#include "level/wand/move_spoon.h"

namespace {

/// How near the pot's middle the vial must come, and how far to the right of it it then settles.
constexpr float kCatchRadius = 1.5f;
constexpr float kBesidePot = 2.5f;
// At 2, a drag down half of the screen completes one scoop.
constexpr float kScoopsPerScreenHeight = 2;
constexpr float kAutoScoopsPerSecond = 2;

// The depth test is needed because a point behind the camera can also project into the 0 to 1
// range.
bool IsInSight(Vec3 point, const Camera& camera) {
  const Vec3 seen = camera.WorldToViewportPoint(point);
  return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

}  // namespace

void ScoopIngredient::Describe(Fields& fields) {
  StationIngredient::Describe(fields);
  fields.Value("totalScoops", totalScoops);
  fields.Value("vialAnimator", vialAnimator);
  fields.Value("dummyContent", dummyContent);
  fields.Value("dropContent", dropContent);
  fields.Value("spoon", spoon);
  fields.Message("Open", &ScoopIngredient::Open);
  fields.Message("ScoopPickup", &ScoopIngredient::ScoopPickup);
  fields.Message("ScoopDrop", &ScoopIngredient::ScoopDrop);
}

void ScoopIngredient::OnCreate() {
  StationIngredient::OnCreate();
  dummyContent->Owner()->SetActive(false);
  // Goal and AwaitsPlayer both read this flag, so no hint shows before GrabIngredient sets it.
  SetEnabled(false);
  spoon->SetActive(false);
}

void ScoopIngredient::StartedIngredient() {
  wantedPos = rb->Position();
}

void ScoopIngredient::GrabIngredient(Action released, Action completed) {
  StationIngredient::GrabIngredient(std::move(released), std::move(completed));
  // grabPos stays fixed from here on, as the place that the vial returns to at the end.
  grabPos = wantedPos = rb->Position();
  if (const std::optional<Vec3> point = PointerOnTable()) {
    BeginPress(*point);
  }
  // Even when the pointer misses the table: the shelf has let go, so nothing else could move the level on.
  SetEnabled(true);
}

std::optional<Vec3> ScoopIngredient::Goal() const {
  if (!IsEnabled() || scoopState != ScoopState::Drag) {
    return std::nullopt;
  }
  return Vec3(PotCenter().x, CarryHeight(), PotCenter().z);
}

void ScoopIngredient::OnFrame() {
  if (scoopState == ScoopState::Drag) {
    UpdateDrag();
  } else if (scoopState == ScoopState::Scoop) {
    UpdateScoop();
  }
}

void ScoopIngredient::UpdateDrag() {
  const std::optional<Vec3> point = PointerOnTable();
  if (!Input::PointerHeld()) {
    isPressing = false;
    // Drags add up without limit, and the level cannot go on without the vial.
    if (!IsInSight(wantedPos, *cam)) {
      // Brings the vial back to the table's way-point at the height it already had, so that it can
      // be grabbed again.
      wantedPos = {TablePoint().x, wantedPos.y, TablePoint().z};
    }
  } else if (point && !isPressing) {
    BeginPress(*point);
  } else if (point) {
    // Adding the pointer's movement, not taking its position, keeps the vial from jumping to the
    // finger. A pointer that moves from x = 1 to x = 1.5 shifts the target by 0.5, wherever the
    // vial is. The projection leaves the carry height alone.
    wantedPos += ProjectOnPlane(*point - lastPress, kUp);
    lastPress = *point;
    // Tests the target, which the body trails, and only across the table, so the carry height does
    // not count towards the radius.
    if (Length(ProjectOnPlane(wantedPos - PotCenter(), kUp)) < kCatchRadius) {
      GlideBesidePot();
    }
  }
  EaseTowards(wantedPos);
}

void ScoopIngredient::BeginPress(Vec3 point) {
  isPressing = true;
  lastPress = point;
  wantedPos.y = CarryHeight();
}

void ScoopIngredient::GlideBesidePot() {
  // In Wait, OnFrame does nothing, so neither dragging nor scooping can disturb the glide. Only
  // the tween's completion leaves this state.
  scoopState = ScoopState::Wait;
  const Vec3 start = rb->Position();
  Vec3 end = PotCenter() + Level::Current()->cauldronPivot->Right() * kBesidePot;
  end.y = wantedPos.y;
  Open();
  TweenBodies(
      1.5f, Curve::EaseInOut(0, 0, 1, 1), [=, this](float t) { rb->MoveTo(Lerp(start, end, t)); },
      [this] {
        vialAnimator->Play("Scoop");
        SetScoopProgress(0);
        scoopState = ScoopState::Scoop;
        // The finger that dragged the vial may still be down. Clearing this makes scooping wait
        // for a new press, which also gives lastInput its first value.
        isPressing = false;
      });
}

void ScoopIngredient::Open() {
  vialAnimator->Play("Open");
  spoon->SetActive(true);
}

void ScoopIngredient::UpdateScoop() {
  if (autoPlay) {
    FinishScoopByItself();
  }
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed()) {
    lastInput = pointer;
    isPressing = true;
    isAnimating = true;
  } else if (isPressing && Input::PointerHeld()) {
    // Upward movement counts as zero, so the player cannot rewind the clip, but lastInput still
    // follows it and the next downward move counts in full. On a screen 1000 high, going from 600
    // to 500 gives 0.1, which adds 0.2 to the progress.
    const float downward = std::max(0.0f, (lastInput.y - pointer.y) / Screen::Size().y);
    SetScoopProgress(scoopProgress + downward * kScoopsPerScreenHeight);
    lastInput = pointer;
  } else {
    isPressing = false;
  }
}

void ScoopIngredient::FinishScoopByItself() {
  // Drops the player's press, so that a held pointer does not add to the automatic progress. At 2
  // scoops a second, a clip left at 0.6 needs another 0.2 seconds.
  isPressing = false;
  SetScoopProgress(scoopProgress + kAutoScoopsPerSecond * Clock::DeltaTime());
  if (scoopProgress < 1) {
    return;
  }
  ++scoopCount;
  UpdateProgressUI(static_cast<float>(scoopCount) / static_cast<float>(totalScoops));
  if (scoopCount < totalScoops) {
    // Cleared before the rewind, so that clip events are ignored until the next press starts a
    // scoop.
    isAnimating = false;
    autoPlay = false;
    SetScoopProgress(0);
  } else {
    SetEnabled(false);
    ReturnAndEnd(grabPos);
  }
}

void ScoopIngredient::SetScoopProgress(float value) {
  scoopProgress = value;
  vialAnimator->SetFloat("ScoopProgress", value);
}

void ScoopIngredient::ScoopPickup() {
  if (isAnimating) {
    dummyContent->Owner()->SetActive(true);
  }
}

void ScoopIngredient::ScoopDrop() {
  if (!isAnimating) {
    return;
  }
  autoPlay = true;
  dummyContent->Owner()->SetActive(false);
  // The copy belongs to the level, not to the vial, so it stays behind when the vial leaves.
  const Ref<SceneObject> load =
      Instantiate(dropContent, dropContent->Position(), dropContent->Rotation(), Level::Current()->Owner());
  // The copy has a new parent, so it takes the world scale as its local one. That keeps its size
  // as long as the level itself is unscaled.
  load->SetLocalScale(dropContent->WorldScale());
  load->SetActive(true);
  load->Get<RigidBody>()->SetVelocity(-kUp - load->Forward());
  MoveSpoon::objectsInCauldron.push_back(load);
}
