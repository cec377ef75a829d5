/*
 * Saves the screen under the first number whose file does not exist yet, so earlier shots are
 * kept.
 */
#include "publisher/debug/screen_shot_tool.h"

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kLastNumber = 998;

}  // namespace

void ScreenShotTool::Describe(Fields& fields) {
  fields.Value("sSName", sSName);
  fields.Message("DoTakeScreenShot", &ScreenShotTool::DoTakeScreenShot);
}

void ScreenShotTool::TakeScreenShot(const std::string& screenShotName, const std::string& path) {
  // With path "menu/" and an empty name, the first file is "_Game/menu/scrShot_001.png" in the
  // data folder.
  const std::string stem =
      Files::DataFolder() + "/_Game/" + path + (screenShotName.empty() ? kDefaultPrefix : screenShotName);
  // The capture cannot make the folder, and would write nothing on a first run.
  Files::CreateFolder(stem.substr(0, stem.rfind('/')));
  // Once all 998 numbers are taken, the loop runs out and nothing is saved.
  for (int number = 1; number <= kLastNumber; ++number) {
    const std::string file = stem + ZeroPadded(number, 3) + ".png";
    if (!Files::Exists(file)) {
      Renderer::SaveScreenshot(file);
      return;
    }
  }
}
