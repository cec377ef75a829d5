#pragma once

#include <memory>
#include <string>
#include <vector>

enum class WindowMode {
  Windowed,
  Fullscreen,
  /// A drawing context of exactly the asked size that needs no display: for tests and the player bot.
  Offscreen,
};

struct WindowSettings {
  std::string title;
  /// In window units. A window that would not fit on the display is scaled down.
  int width = 540;
  int height = 960;
  WindowMode mode = WindowMode::Windowed;
};

enum class WindowEvent { Minimised, Restored, FocusLost, FocusGained, CloseRequested };

/// The window and its OpenGL ES 3.0 context, which is current for as long as the window lives. It keeps
/// `Screen` up to date and feeds `Input`. Its own framebuffer has colour only and is not multisampled.
/// There is at most one at a time.
class Window {
 public:
  /// The shortest side that a window may have.
  static constexpr int kMinimumSide = 120;

  /// Throws `PlatformError` when there is no display or no OpenGL ES 3.0.
  explicit Window(const WindowSettings& settings);
  ~Window();

  /// Hands the player's input to `Input`, and returns what happened to the window itself, in order.
  std::vector<WindowEvent> PollEvents();
  /// Shows what has been drawn into framebuffer 0.
  void Present();
  /// RGBA, 8 bits a channel, with the bottom row first.
  void SetIcon(int width, int height, const void* pixels);

  /// Whether a player can see a window of this process.
  static bool IsOnDisplay();

 private:
  struct Native;
  std::unique_ptr<Native> native;
};
