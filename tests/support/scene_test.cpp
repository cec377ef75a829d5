/*
 * Gives each test a content folder of its own and a record of what is logged while it lives, and
 * drives the engine frame by frame.
 */
#include "support/scene_test.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine_types.h"
#include "engine/frame.h"

namespace fs = std::filesystem;

SceneTest::SceneTest() {
  ContentFiles::AddRoot(folder / "content");
  RegisterEngineTypes();
  logListener = LogWritten().Add([this](LogLevel, std::string_view text) { logLines.emplace_back(text); });
}

SceneTest::~SceneTest() {
  // The listener holds `this`, so it must not outlast the test.
  LogWritten().Remove(logListener);
}

void SceneTest::WriteContent(const std::string& path, const std::string& text) const {
  const fs::path file = folder / ("content/" + path);
  fs::create_directories(file.parent_path());
  // The stream is a temporary, so the file is written and closed by the end of this line, ready to
  // be loaded.
  std::ofstream(file) << text;
}

Ref<SceneObject> SceneTest::Spawn(const std::string& json) {
  // A new number each time keeps one spawned template from overwriting another.
  const std::string name = "Spawned" + ToText(++spawned);
  WriteContent("templates/" + name + ".json", json);
  return Instantiate(Content::Template(name));
}

void SceneTest::RunFrames(int count, double secondsEach) {
  for (int i = 0; i < count; ++i) {
    RunFrame(secondsEach, false);
  }
}

void SceneTest::RunSeconds(double seconds) {
  // Rounds to the nearest frame: 0.99 s is 59.4 frames and runs 59.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool SceneTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(logLines, [text](const std::string& line) { return Contains(line, text); });
}
