#pragma once

#include "engine/scene/component.h"

class Image;
class Label;

/// The first scene: it picks the quality level, and shows a bar for three seconds while the next scene loads.
class Preloader : public Component {
 public:
  void Describe(Fields& fields) override;

  static inline bool didPreload = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Image> fill;
  Ref<Label> loadingText;
  /// The time at which the last dot was added, not the time since.
  float timeSinceLastDotChange = 0;
};
