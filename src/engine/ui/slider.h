#pragma once

#include "engine/ui/control.h"

class Image;

/// A value from 0 to 1, set by dragging along its width, and shown by a "fill" and a "handle". With no
/// hittable graphic it is a progress bar.
class Slider : public Control, public DragListener {
 public:
  void Describe(Fields& fields) override;

  float Value() const { return value; }
  /// Clamps, and raises `changed` if the value is new.
  void SetValue(float wanted);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> changed;

 private:
  void OnEnable() override;
  void ShowValue();

  float value = 0;
  Ref<Image> fill;
  Ref<UiRect> handle;
};
