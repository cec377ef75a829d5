#pragma once

#include "engine/scene/component.h"

/// Carries the publisher's authored ad-debug mark.
class GameCtrl : public Component {
 public:
  void Describe(Fields& fields) override {
    Component::Describe(fields);
    fields.Value("ISADDEBUG", ISADDEBUG);
  }

  /// The last one that was created.
  static inline Ref<GameCtrl> _gameCtrl;

  bool ISADDEBUG = false;

 private:
  void OnCreate() override { _gameCtrl = this; }
};
