#pragma once

#include "engine/scene/component.h"

class Image;

/// Fades the screen to black and back, half a second each way. Its object is authored active, and hides
/// itself until it is needed.
class UI_FadeToBlack : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `onFadedOut` runs while the screen is black. With no fade in the scenes nothing happens at all.
  static void Fade(Action onFadedOut, Action onComplete = {});

  static inline Ref<UI_FadeToBlack> instance;

 private:
  void OnCreate() override;

  void DoFade(Action onFadedOut, Action onComplete);
  void FadeIn(Action onComplete);

  Ref<Image> fadeOverlay;
};
