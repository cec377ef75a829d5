#pragma once

namespace ZNTOOL {

class LoadingUIPanel {
 public:
  /// Makes the tool-UI manager and the ad anchors for the rest of the run, unless they exist.
  static void StartZnTool();
};

}  // namespace ZNTOOL
