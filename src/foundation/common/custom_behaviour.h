#pragma once

#include "engine/scene/component.h"

/// A component that derives some of its state from its authored values.
class CustomBehaviour : public Component {
 public:
  /// Derives that state again. Nothing calls it unasked: a subclass does, for example when created.
  virtual void OnValueChanged() = 0;
};
