#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/event.h"
#include "engine/scene/scenes.h"
#include "support/expected_faults.h"
#include "support/temp_folder.h"

/// For tests that run frames, with no window. The real content is there, and a test may add its own.
/// The engine's types are registered; a test of the game calls RegisterGameTypes() as well.
class SceneTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  SceneTest();
  ~SceneTest() override;

  /// Adds a file such as "templates/Ball.json", in front of any real one of that name.
  void WriteContent(const std::string& path, const std::string& text) const;
  /// A live copy of a template that is given as JSON text.
  Ref<SceneObject> Spawn(const std::string& json);

  static void RunFrames(int count = 1, double secondsEach = kFrameSeconds);
  static void RunSeconds(double seconds);

  /// Whether a line with this text in it has been logged.
  bool WasLogged(std::string_view text) const;

  TempFolder folder;
  std::vector<std::string> logLines;

 private:
  EventToken logListener;
  int spawned = 0;
};
