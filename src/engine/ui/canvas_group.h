#pragma once

#include "engine/scene/component.h"

/// Fades or switches off everything on and below its object together.
class CanvasGroup : public Component {
 public:
  void Describe(Fields& fields) override {
    Component::Describe(fields);
    fields.Value("alpha", alpha);
    fields.Value("interactable", interactable);
    fields.Value("blocksPointer", blocksPointer);
  }

  /// Only for the eye: at 0 the graphics still take the pointer.
  float alpha = 1;
  /// When false the controls ignore the pointer.
  bool interactable = true;
  /// When false the pointer passes through the graphics.
  bool blocksPointer = true;
};
