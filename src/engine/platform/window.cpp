/*
 * Opens the SDL window with its OpenGL ES context, and passes what happens to it on to the rest of
 * the engine. The constructor starts video, then makes the window and the context, and then
 * measures the screen. After that, `PollEvents` refreshes `Screen`, returns window changes to its
 * caller and pushes player input into `Input`, while `Present` shows the finished frame.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/native_input.h"
#include "engine/platform/platform_error.h"
#include "engine/platform/screen.h"

namespace {

// Shared by the whole program, since `IsOnDisplay` has no window to ask. It turns true only once
// construction has fully succeeded.
bool onDisplay = false;

// A variable that is set but empty counts as not set.
bool HasVariable(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr && *value != '\0';
}

/// Left to itself, SDL falls back to drawing offscreen, and the player would wait for a window for ever.
const char* ChooseDrivers(WindowMode mode) {
  if (mode == WindowMode::Offscreen) {
    return "offscreen";
  }
  if (HasVariable("SDL_VIDEODRIVER")) {
    return SDL_getenv("SDL_VIDEODRIVER");
  }
  if (HasVariable("WAYLAND_DISPLAY")) {
    // SDL tries the names in order, so Wayland gets its turn when X11 cannot be opened.
    return "x11,wayland";
  }
  if (HasVariable("DISPLAY")) {
    return "x11";
  }
  throw PlatformError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

[[noreturn]] void Fail(const std::string& what) {
  throw PlatformError(what + ": " + SDL_GetError());
}

/// SDL's video side, started for as long as this lives.
class Video {
 public:
  explicit Video(WindowMode mode) {
    // The hints must be set before video starts. The override priority is needed because an
    // `SDL_VIDEODRIVER` in the environment would otherwise win over the offscreen mode.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ChooseDrivers(mode), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a finger would arrive twice, as a touch and as a made-up mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Fail("cannot open the display");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Asks for the driver in use, not the mode, since `SDL_VIDEODRIVER` may name the offscreen one
  // too.
  bool IsOffscreen() const { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }
};

/// Keeps the shape, and leaves room for a title bar.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return size;
  }
  constexpr int kTitleBarHeight = 48;
  // For a window of 540 by 960 on a usable area of 1366 by 720, the height leaves 672 / 960 = 0.7,
  // which gives 378 by 672. The cap of 1 stops a large display from enlarging the window.
  const Vec2 room = Vec2(usable.w, usable.h - kTitleBarHeight) / Vec2(size);
  return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

SDL_Window* OpenWindow(const WindowSettings& settings, bool offscreen) {
  // These attributes take effect when the window and context are created, so they must be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  glm::ivec2 size(settings.width, settings.height);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!offscreen) {
    size = FitToDisplay(size);
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  }
  if (settings.mode == WindowMode::Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y, flags);
}

void MeasureScreen(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  Screen::SetDrawableSize(size.x, size.y);
}

void MeasureDpi(SDL_Window* window) {
  float dpi = 0;
  // When the density is unknown, `Screen` keeps the value it had.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &dpi) == 0 && dpi > 0) {
    Screen::SetDpi(dpi);
  }
}

// Needs a current context. ES 3.0, 3.1 and 3.2 give 35, 45 and 50, and a higher minor version
// counts as 3.2.
int ReadShaderLevel() {
  GLint minorVersion = 0;
  glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
  constexpr int kLevels[] = {35, 45, 50};
  return kLevels[std::clamp(minorVersion, 0, 2)];
}

}  // namespace

struct Window::Native {
  explicit Native(WindowMode mode) : video(mode) {}

  // Members are destroyed in reverse order: the context, then the window, then video. Reordering
  // them would shut SDL's video down while the window still exists.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  bool minimised = false;

  /// A maximised window is "restored" too, and a minimised one may come back as "maximized".
  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        // `std::exchange` reports a change of state once: minimised, restored, maximised gives
        // `Minimised`, `Restored` and then nothing.
        return std::exchange(minimised, true) ? std::nullopt : std::optional(WindowEvent::Minimised);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return std::exchange(minimised, false) ? std::optional(WindowEvent::Restored) : std::nullopt;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowEvent::FocusLost;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowEvent::FocusGained;
      default:
        return std::nullopt;
    }
  }
};

// If a later step throws, `~Window` does not run, but `native` is already built and frees whatever
// was opened.
Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>(settings.mode)) {
  const bool offscreen = native->video.IsOffscreen();
  native->window.reset(OpenWindow(settings, offscreen));
  if (!native->window) {
    Fail("cannot open a window with OpenGL ES 3.0");
  }
  native->context.reset(SDL_GL_CreateContext(native->window.get()));
  if (!native->context) {
    Fail("the graphics driver has no OpenGL ES 3.0");
  }
  if (!offscreen) {
    // Swaps wait for the display's refresh; offscreen there is none to wait for.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(native->window.get(), kMinimumSide, kMinimumSide);
    MeasureDpi(native->window.get());
  }
  MeasureScreen(native->window.get());
  Device::SetInfo({Device::Model(), Device::SystemText(), ReadShaderLevel()});
  onDisplay = !offscreen;
}

Window::~Window() {
  onDisplay = false;
}

std::vector<WindowEvent> Window::PollEvents() {
  // Pumping first lets SDL take in a resize, so the sizes read next are current when the queued
  // positions are translated with them.
  SDL_PumpEvents();
  MeasureScreen(native->window.get());
  glm::ivec2 windowSize;
  SDL_GetWindowSize(native->window.get(), &windowSize.x, &windowSize.y);

  std::vector<WindowEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      events.push_back(WindowEvent::CloseRequested);
    } else if (event.type == SDL_WINDOWEVENT) {
      if (const std::optional<WindowEvent> change = native->Translate(event.window)) {
        events.push_back(*change);
      }
    } else if (std::optional<InputEvent> input = TranslateInput(event, windowSize)) {
      Input::Push(std::move(*input));
    }
  }
  return events;
}

void Window::Present() {
  SDL_GL_SwapWindow(native->window.get());
}

void Window::SetIcon(int width, int height, const void* pixels) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!icon) {
    return;
  }
  const ptrdiff_t rowBytes = ptrdiff_t{width} * 4;
  // The rows of `pixels` run from the bottom up and those of a surface from the top down: with a
  // height of 32, row 0 takes source row 31. Rows are copied one by one because the surface's
  // `pitch` may be larger than `rowBytes`.
  for (int row = 0; row < height; ++row) {
    std::copy_n(static_cast<const char*>(pixels) + (height - 1 - row) * rowBytes, rowBytes,
                static_cast<char*>(icon->pixels) + ptrdiff_t{row} * icon->pitch);
  }
  // SDL keeps its own copy of the icon, so the surface can be freed on return.
  SDL_SetWindowIcon(native->window.get(), icon.get());
}

bool Window::IsOnDisplay() {
  return onDisplay;
}
