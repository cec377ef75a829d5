#pragma once

#include "engine/ui/control.h"

/// A switch that each tap flips. It shows its "onMark" while on and its "offMark" while off.
class Toggle : public Control {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  /// Raises `changed` if the value is new.
  void SetOn(bool value);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> changed;

 private:
  void OnEnable() override;
  void ShowMarks();

  bool isOn = false;
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
};
