#pragma once

#include "engine/scene/component.h"

class Button;

/// Takes over the button on its object: a tap calls `OnClick`, and nothing that was authored.
class ButtonBase : public Component {
 public:
  virtual void OnClick() = 0;

 protected:
  void OnCreate() override;
  Ref<Button> GetButton();

 private:
  Ref<Button> button;
};
