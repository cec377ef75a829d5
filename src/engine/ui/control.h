#pragma once

#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_element.h"

/// The base of what the player operates. It needs a hittable graphic on or below its object. While it is
/// pressed or not interactable, all of that is drawn squashed or greyed; the objects do not change.
class Control : public UiElement, public PointerListener {
 public:
  void Describe(Fields& fields) override;

  /// Its own switch.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Running and interactable, and no canvas group above it says otherwise.
  bool IsUsable() const;

  /// The scale that it is drawn at for the moment.
  Vec2 Squash() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  bool interactable = true;
  /// How much smaller it is drawn while pressed; 0.1 suits a button.
  float squash = 0;
  bool pressed = false;
  float changedAt = -1;
};
