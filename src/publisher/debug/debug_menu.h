#pragma once

#include "publisher/debug/debug_menu_base.h"

/// The game's cheats. It starts folded and invisible, and can fade out all the screens for a recording.
class DebugMenu : public DebugMenuBase {
 public:
  void ClickedToggleActive() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void CreateAllInputs() override;

  void Flip(bool& setting);
  void NextQualityLevel();
  void RefreshTitles();

  Ref<DebugButton> toggleHideMenu;
  Ref<DebugButton> toggleHideAllUI;
  Ref<DebugButton> qualityLevel;
  bool allUIHidden = false;
  Ref<CanvasGroup> allUIGroup;
  /// Kept, since it cannot be found by name while it is inactive.
  Ref<SceneObject> banners;
};
