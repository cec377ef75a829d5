#pragma once

#include "engine/scene/component.h"

class UiRect;

/// Lowers the top edge of its rectangle on screens taller than 9:16, which tend to have a notch.
class AutoFit : public Component {
 public:
  /// The tallest ratio of height to width that is left alone.
  static constexpr float State() { return 16.0f / 9; }

 private:
  void OnFirstFrame() override;

  Ref<UiRect> rect;
};
