#pragma once

#include "engine/scene/component.h"

/// A menu with a booster that is on offer only once the time is known from the network.
class MenuPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetHT() { state = true; }

  /// Whether it has once stayed open for a second.
  bool state = false;
  /// Whether it has ever been closed.
  bool disState = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine SetHTSoon();

  Ref<SceneObject> WingetBoosterVip;
};
