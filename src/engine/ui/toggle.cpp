/*
 * Keeps an on/off state and shows one of two marks to match. Clicks and code both change it
 * through SetOn, which updates the marks before it raises `changed`.
 */
#include "engine/ui/toggle.h"

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Value("isOn", isOn);
  fields.Value("onMark", onMark);
  fields.Value("offMark", offMark);
}

void Toggle::SetOn(bool value) {
  if (value != isOn) {
    isOn = value;
    ShowMarks();
    changed.Raise(value);
  }
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // Only taps are held back here; code may call SetOn at any time.
  if (IsUsable()) {
    SetOn(!isOn);
  }
}

void Toggle::OnEnable() {
  ShowMarks();
}

void Toggle::ShowMarks() {
  if (onMark) {
    onMark->SetActive(isOn);
  }
  if (offMark) {
    offMark->SetActive(!isOn);
  }
}
