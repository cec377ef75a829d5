#pragma once

#include "app/game_types.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/canvas_controller.h"
#include "shell/startup/loading_ui_panel.h"
#include "support/audio_test.h"
#include "support/pointer.h"

/// The real game from its main menu on, with its sound but no picture.
class ScreensTest : public AudioTest {
 protected:
  ScreensTest() { RegisterGameTypes(); }

  /// Call it once the save is as the test wants it.
  static void OpenMenu() {
    ZNTOOL::LoadingUIPanel::StartZnTool();
    Scenes::Load("Room");
    Scenes::Load("UI", SceneMode::Additive);
    RunSeconds(0.2);
  }

  /// Each name of the path lies somewhere below the one before.
  static Ref<SceneObject> Find(std::initializer_list<const char*> path) {
    Ref<SceneObject> object = CanvasController::Instance()->Owner();
    for (const char* name : path) {
      object = object->FindDescendant(name);
    }
    return object;
  }

  static std::string TextOf(std::initializer_list<const char*> path) {
    return Find(path)->GetInChildren<Label>()->Text();
  }

  /// Taps, and gives the screens time to settle.
  static void Tap(Ref<SceneObject> control) {
    TapOn(control);
    RunSeconds(0.7);
  }
};
