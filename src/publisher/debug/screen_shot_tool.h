#pragma once

#include <string>

#include "engine/scene/component.h"

/// Saves numbered screenshots in the folder "_Game" of the data folder.
class ScreenShotTool : public Component {
 public:
  static constexpr const char* kDefaultPrefix = "scrShot_";

  void Describe(Fields& fields) override;

  void DoTakeScreenShot() { TakeScreenShot(sSName); }
  static void TakeAScreenShot() { TakeScreenShot(kDefaultPrefix); }
  /// Takes the first free number from 001 to 998. `path` is a folder below "_Game", ending in '/'.
  static void TakeScreenShot(const std::string& screenShotName, const std::string& path = "");

 private:
  std::string sSName = kDefaultPrefix;
};
