#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

class Button;

/// Plays a sound when its object is tapped, unless that is a button which is not interactable.
class ButtonClick : public Component, public PointerListener {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  std::string clipName;
  std::string defaultClip = "MenuClick";
  Ref<Button> button;
};
