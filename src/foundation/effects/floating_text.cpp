/*
 * Fills a label and then flies it: each step fades the text and, if asked, raises the object, and
 * the end destroys it. SetText stores the float choice that OnFirstFrame reads, so it has to come
 * first.
 */
#include "foundation/effects/floating_text.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/common/editor_actions.h"
#include "foundation/routines/routine_helper.h"

namespace {

constexpr float kLargeScale = 2.5f;
constexpr float kRise = 3;
constexpr float kFlightSeconds = 1.5f;

}  // namespace

void FloatingText::Describe(Fields& fields) {
  fields.Value("text", text);
  fields.Value("floatUpAnimate", floatUpAnimate);
}

void FloatingText::SetText(const std::string& value, bool scaleUp, bool floatUp) {
  floatUpAnimate = floatUp;
  text->SetText(value);
  if (scaleUp) {
    // Multiplies the current scale, so a second call with `scaleUp` would give 6.25 times the
    // first size.
    Owner()->SetLocalScale(Owner()->LocalScale() * kLargeScale);
    DisableAnimator();
  }
}

void FloatingText::OnFirstFrame() {
  if (!floatUpAnimate) {
    DisableAnimator();
  }
  // Height is measured from the starting position, not added up: at t = 0.5 the object is 1.5
  // above it and the alpha is 0.5.
  const auto fly = WhileAlive([this, start = Owner()->Position()](float t) {
    if (floatUpAnimate) {
      Owner()->SetPosition(start + kUp * (kRise * t));
    }
    text->SetAlpha(1 - t);
  });
  const auto vanish = [object = Owner()] { EditorActions::DestroyImmidiate(object); };
  flight = RoutineHelper::Lerp(kFlightSeconds, fly, vanish);
}

void FloatingText::OnDisable() {
  // It would never fly again, and would hang in the air when its parent is next shown.
  if (flight) {
    RoutineHelper::StopRoutine(std::exchange(flight, {}));
    Destroy(Owner());
  }
}

void FloatingText::DisableAnimator() {
  if (const Ref<Animator> animator = Owner()->GetInChildren<Animator>()) {
    animator->SetEnabled(false);
  }
}
