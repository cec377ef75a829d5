/*
 * Lets the player drag a bottle over the pot, where it tilts and pours by itself. The physics step
 * does the work: it follows the pointer, raises or lowers `rotate`, turns the body to match and
 * eases it towards `wantedPos`. Entering the pour area sets `canPour`, and from then on Drag
 * confines the bottle to that area. IsDonePouring ends it all by setting `donePouring`, after
 * which the step only turns the bottle upright.
 */
#include "level/ingredients/stations/pour_ingredient.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "foundation/audio/audio_manager.h"
#include "level/ingredients/stations/pour_ps.h"

namespace {

// At 45 drops a second this takes about 1.7 seconds of pouring, if every drop counts.
constexpr int kHitsToEmpty = 75;
constexpr float kDropsPerSecond = 45;
constexpr float kFullTiltDegrees = -135;
// A share of the full tilt. Scaled by the step, it gives 0.2 seconds from upright to full tilt
// whatever the step length.
constexpr float kTiltPerStep = Clock::kPhysicsStep * 5;
/// Added to every pointer point but that of the grab, so the bottle first jumps this far toward the pot.
const Vec3 kPointerLead(0, 0, 2.5f);

}  // namespace

void PourIngredient::Describe(Fields& fields) {
  StationIngredient::Describe(fields);
  fields.Value("totalVolume", totalVolume);
  fields.Value("pointUpPs", pointUpPs);
  fields.Value("bottleAnimator", bottleAnimator);
}

void PourIngredient::OnFirstFrame() {
  pourPfx = Owner()->GetInChildren<ParticleEmitter>();
  const Ref<PourPs> pourPs = pourPfx->Get<PourPs>();
  pourPs->totalVolume = totalVolume;
  pourPs->particlesToEmpty = kHitsToEmpty;
  // The emitter switches its own emission, so no emission module is kept beside it.
  pourPfx->SetEmitting(false);
  pourPfx->SetRate(kDropsPerSecond);
  pourPfx->SetRateOverDistance(0);
  // The emitter's height above the bottle's origin, by which BeginPress raises the object and
  // OffsetChildObjects lowers its children.
  pouringHeight = pourPfx->Owner()->LocalPosition().y;
  SetEnabled(false);
}

void PourIngredient::StartedIngredient() {
  SetEnabled(true);
  Owner()->SetActive(true);
  // Makes the easing hold the bottle where it stands until it is grabbed.
  wantedPos = Owner()->Position();
}

void PourIngredient::GrabIngredient(Action released, Action completed) {
  SetEnabled(true);
  isGrabbed = true;
  grabPosition = wantedPos = rb->Position();
  // Whether or not the pointer meets the table now: a press that starts on a later step is bounded by the
  // pour area as well, and needs the bottle's radius.
  col = Get<SphereCollider>();
  StationIngredient::GrabIngredient(std::move(released), std::move(completed));
  if (const std::optional<Vec3> point = PointerOnTable()) {
    BeginPress(*point);
  }
  if (bottleAnimator) {
    bottleAnimator->Play("Uncork");
  }
}

void PourIngredient::OnTriggerContact(Ref<Collider> other, ContactPhase phase) {
  if (phase == ContactPhase::Enter && other->Owner()->Layer() == Layers::IndexOf("PourArea")) {
    // Stays set: no exit is handled, and Drag keeps the bottle within reach of the area.
    canPour = true;
    pourArea = other->Get<CapsuleCollider>();
  }
}

void PourIngredient::OnPhysicsStep() {
  if (!Input::PointerHeld() || donePouring) {
    isPressing = false;
    StopPour();
  } else {
    FollowPointer();
    if (canPour) {
      Pour();
    } else {
      StopPour();
    }
  }
  // Pour and StopPour step past the ends freely; this brings the value back to 0 to 1 before it is
  // used.
  rotate = Clamp01(rotate);
  rb->TurnTo(Euler(0, 0, rotate * kFullTiltDegrees));
  // ReturnAndEnd moves the bottle now, and easing towards the old target would pull against it.
  if (donePouring) {
    return;
  }

  OffsetChildObjects();
  EaseTowards(wantedPos);
  if (!stateUp) {
    stateUp = true;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_get);
  }
}

// The tilting bottle turns these emitters with it, so they are set to point up again after every
// frame.
void PourIngredient::OnAfterFrame() {
  for (const Ref<ParticleEmitter>& emitter : pointUpPs) {
    emitter->Owner()->SetEulerAngles({-90, 0, 0});
  }
}

void PourIngredient::BeginPress(Vec3 point) {
  isPressing = true;
  lastPress = point;
  wantedPos.y = CarryHeight() + pouringHeight;
}

void PourIngredient::FollowPointer() {
  if (isPressing) {
    HideHints();
  }
  const std::optional<Vec3> point = PointerOnTable();
  if (point && isPressing) {
    Drag(*point + kPointerLead);
  } else if (point) {
    BeginPress(*point + kPointerLead);
  }
}

// Moves the target by the pointer's change since the last step, within a box on the table. Once
// pouring is possible a circle round the pour area applies too: with radii 1 and 0.3, a place 2
// units from the middle is pulled in to 1.3. The `y` of `place` holds world z.
void PourIngredient::Drag(Vec3 point) {
  Vec2 place(Clamp(wantedPos.x + point.x - lastPress.x, -2.5f, 2.5f),
             Clamp(wantedPos.z + point.z - lastPress.z, -7, 3));
  lastPress = point;
  if (canPour) {
    const Vec3 area = pourArea->Owner()->Position();
    const Vec2 middle(area.x, area.z);
    place = middle + ClampLength(place - middle, pourArea->radius + col->radius);
  }
  wantedPos = Vec3(place.x, wantedPos.y, place.y);
}

void PourIngredient::Pour() {
  rotate += kTiltPerStep;
  // Drops come only at full tilt, though StopPour cuts them off at the first step back.
  pourPfx->SetEmitting(rotate >= 1);
  if (!state) {
    state = true;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_pour, true);
  }
}

void PourIngredient::StopPour() {
  if (!Input::PointerHeld() && !donePouring) {
    ShowHint(UI_Tutorial::TutorialID::pourLiquid);
  }
  rotate -= kTiltPerStep;
  pourPfx->SetEmitting(false);
  if (state) {
    state = false;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_pour, false);
  }
}

// Brings both children down by the same amount, so the object's origin, about which the body
// turns, moves up to the first child's place. With a height of 1.2 the first goes from 1.2 to 0
// and the second from 0 to -1.2.
void PourIngredient::OffsetChildObjects() {
  if (isOffsetUp) {
    return;
  }
  isOffsetUp = true;
  Tween(0.1f, Even(), [this](float t) {
    Owner()->Child(0)->SetLocalPosition(kUp * (pouringHeight * (1 - t)));
    Owner()->Child(1)->SetLocalPosition(kUp * (-pouringHeight * t));
  });
}

void PourIngredient::ResetChildObjects() {
  if (!isOffsetUp) {
    return;
  }
  isOffsetUp = false;
  const Ref<SceneObject> bottle = Owner()->Child(1);
  Tween(0.2f, Even(), [bottle, start = bottle->LocalPosition()](float t) {
    bottle->SetLocalPosition(Lerp(start, Vec3(0), t));
  });
}

// Answers nothing, despite its name: it ends the pour and sends the bottle back to where it was
// grabbed.
void PourIngredient::IsDonePouring() {
  HideHints();
  donePouring = true;
  stateUp = false;
  ReturnAndEnd(grabPosition, [this] { ResetChildObjects(); });
}
