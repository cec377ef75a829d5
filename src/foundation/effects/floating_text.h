#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

/// A label in the world that rises, fades and destroys itself. Instantiate it and call `SetText` at once.
class FloatingText : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetText(const std::string& value, bool scaleUp = false, bool floatUp = true);

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void DisableAnimator();

  Ref<Label> text;
  bool floatUpAnimate = true;
  RoutineHandle flight;
};
