#pragma once

#include <string>

/// What kind of machine the game runs on.
struct DeviceInfo {
  std::string model;
  /// The operating system's name and version.
  std::string systemText;
  /// 0 without graphics, 35 for OpenGL ES 3.0, 45 for 3.1 and 50 from 3.2 on.
  int shaderLevel = 0;
};

/// Facts about the machine, and the settings that say how hard the game works it.
class Device {
 public:
  static constexpr int kBestQuality = 0;
  static constexpr int kLowestQuality = 3;

  static const std::string& Model();
  static const std::string& SystemText();
  static int ShaderLevel();
  /// Replaces what was read from the machine.
  static void SetInfo(DeviceInfo info);

  /// From `kBestQuality`, where it starts, to `kLowestQuality`; other values are clamped.
  static int QualityLevel();
  static void SetQualityLevel(int level);

  /// The most frames a second that the main loop runs: 60 at first, and again for a rate of 0 or less.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Whether a network other than the loopback is up. Nothing is sent to find out.
  static bool IsInternetReachable();

  /// Whether the text is a plain http or https address.
  static bool IsWebLink(const std::string& url);
  /// Opens a web link in the player's browser. Anything else is refused, since the desktop would run the
  /// handler of any scheme or file; so is every link while no window is on display.
  static bool OpenWebLink(const std::string& url);
};
