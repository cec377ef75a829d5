/*
 * Turns the pointer's place along the width into a value, which SetValue shows before it tells the
 * listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Value("value", value);
  fields.Value("fill", fill);
  fields.Value("handle", handle);
}

void Slider::SetValue(float wanted) {
  // Compares the clamped value, so dragging on past an end raises nothing more.
  if (Clamp01(wanted) != value) {
    value = Clamp01(wanted);
    ShowValue();
    changed.Raise(value);
  }
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press alone already moves the value.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
  if (point && IsUsable()) {
    const Rect track = GetRect().LocalRect();
    // On a track from -100 to 100, a point at 50 gives 0.75.
    SetValue(InverseLerp(track.x, track.Max().x, point->x));
  }
}

void Slider::OnEnable() {
  ShowValue();
}

void Slider::ShowValue() {
  if (fill) {
    fill->SetFillAmount(value);
  }
  if (handle) {
    handle->SetAnchors(Anchors::At({value, 0.5f}));
  }
}
