#pragma once

#include <string>

namespace ZNTOOL {

/// The flags that the Java activity hands to the game. Every read asks again; none can fail.
class CallActivity {
 public:
  /// The game's id in the publisher's system.
  static constexpr const char* kProjectId = "20260001";

  /// A build for the store's reviewers.
  static bool IsPingCe();
  static bool DebugMenu();
  /// The debug menu's saved switch for simulated ads.
  static bool AdVideo();
  static void SetAdVideo(bool value);
  static bool GetDebug() { return DebugMenu() && AdVideo(); }
  /// Whether ads are simulated.
  static bool IsAdDebug() { return GetDebug() || IsPingCe(); }
  static std::string DebugVersions();
  static bool GetOppoAd();
  /// The line that tells how to reach support; empty when this channel shows none.
  static std::string GetEmial();
  /// Whether the SDK is set up for this game.
  static bool Prjid();
};

}  // namespace ZNTOOL
