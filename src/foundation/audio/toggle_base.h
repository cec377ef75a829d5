#pragma once

#include "engine/scene/component.h"

class Toggle;

/// The base of a component that is the only listener of the toggle on its object.
class ToggleBase : public Component {
 public:
  virtual void ToggleValue(bool t) = 0;

 protected:
  void OnCreate() override;

  Ref<Toggle> GetToggle();

 private:
  Ref<Toggle> toggle;
};
