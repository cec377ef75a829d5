#pragma once

#include <string>

#include "engine/scene/component.h"

/// Holds the online switch that says whether offers of a video carry the video icon.
class IsAdVidieoManager : public Component {
 public:
  static Ref<IsAdVidieoManager> Instance() { return instance; }

  bool IsSwitch() const { return isSwitch; }
  void SetIsSwitch(bool value) { isSwitch = value; }
  /// The icon as an inline sprite, or nothing while the switch is off.
  std::string AdCoinText() const { return isSwitch ? R"(<sprite="ZNAD" index=" 0">)" : ""; }

  /// Asks the SDK until it has an answer.
  Routine GetSwitch();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static inline Ref<IsAdVidieoManager> instance;

  bool isSwitch = true;
};
