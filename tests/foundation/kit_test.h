#pragma once

#include <algorithm>

#include "app/game_types.h"
#include "engine/platform/input.h"
#include "support/scene_test.h"

/// For tests of the game's own components.
class KitTest : public SceneTest {
 protected:
  KitTest() { RegisterGameTypes(); }

  static void OpenScene(const std::string& name) {
    Scenes::Load(name);
    RunFrames(2);
  }

  /// Lets one frame see the event.
  static void Act(InputEvent event) {
    Input::Push(std::move(event));
    RunFrames();
  }

  int TimesLogged(std::string_view text) const {
    return std::ranges::count_if(logLines,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }
};

/// Matches a Vec2 or a Vec3 that lies within `tolerance` of another.
MATCHER_P2(IsWithin, tolerance, expected, "") {
  for (int axis = 0; axis < arg.length(); ++axis) {
    *result_listener << (axis == 0 ? "it is " : ", ") << arg[axis];
  }
  return Distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z) {
  return IsWithin(1e-3f, Vec3(x, y, z));
}
