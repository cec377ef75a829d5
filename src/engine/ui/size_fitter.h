#pragma once

#include "engine/ui/ui_element.h"

/// Sizes its rectangle to the label or layout on the same object, each frame.
class SizeFitter : public UiElement {
 public:
  void Describe(Fields& fields) override;

  /// Resizes at once.
  void Fit();
  /// The size that it would choose; `current` gives the axes that it leaves alone.
  Vec2 Measure(Vec2 current) const;
  /// For the frame loop.
  static void FitAll();

  bool fitWidth = false;
  bool fitHeight = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
