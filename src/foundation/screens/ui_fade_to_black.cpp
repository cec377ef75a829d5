/*
 * Runs a fade as two ramps of the overlay's alpha, one after the other, with the first callback
 * between them. The object is active only while a fade runs.
 */
#include "foundation/screens/ui_fade_to_black.h"

#include "engine/ui/image.h"
#include "foundation/routines/routine_helper.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UI_FadeToBlack::Describe(Fields& fields) {
  fields.Value("fadeOverlay", fadeOverlay);
}

void UI_FadeToBlack::OnCreate() {
  instance = this;
  fadeOverlay->SetAlpha(0);
  fadeOverlay->Owner()->SetActive(true);
  Owner()->SetActive(false);
}

void UI_FadeToBlack::Fade(Action onFadedOut, Action onComplete) {
  if (instance) {
    instance->DoFade(std::move(onFadedOut), std::move(onComplete));
  }
}

void UI_FadeToBlack::DoFade(Action onFadedOut, Action onComplete) {
  // The alpha is cleared before the object is shown, so that no darkness left from an earlier fade
  // appears for a moment.
  fadeOverlay->SetAlpha(0);
  Owner()->SetActive(true);
  const auto darken = WhileAlive([this](float t) { fadeOverlay->SetAlpha(t); });
  // Both callbacks are captured by value, since they run after this call has returned.
  const auto whenBlack = WhileAlive([this, onFadedOut, onComplete] {
    // The callback may stop all routines, or fail: either way the screen must come back.
    RunGuarded("UI_FadeToBlack", [&] { CallIfSet(onFadedOut); });
    FadeIn(onComplete);
  });
  RoutineHelper::Lerp(kFadeSeconds, darken, whenBlack);
}

void UI_FadeToBlack::FadeIn(Action onComplete) {
  // At t = 0.25 the alpha is 0.75.
  const auto lighten = WhileAlive([this](float t) { fadeOverlay->SetAlpha(1 - t); });
  const auto whenClear = WhileAlive([this, onComplete] {
    // The object is hidden before the callback, so a new fade started there is not switched off by
    // this one.
    Owner()->SetActive(false);
    CallIfSet(onComplete);
  });
  RoutineHelper::Lerp(kFadeSeconds, lighten, whenClear);
}
