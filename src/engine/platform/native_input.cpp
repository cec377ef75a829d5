/*
 * Turns SDL events into `InputEvent` records, or into nothing when the game has no use for them.
 * `TranslateInput` picks a helper by event type, and mouse and finger positions alike go through
 * `ToScreen`. That reads the drawable and viewport of `Screen`, so both must be up to date before
 * events are translated. Nothing is remembered between calls.
 */
#include "engine/platform/native_input.h"

#include <SDL.h>

#include "engine/platform/screen.h"

namespace {

/// From fractions of the window, measured from its top left, to pixels of the picture.
Vec2 ToScreen(Vec2 fraction) {
  const PixelRect drawable = Screen::Drawable();
  const PixelRect viewport = Screen::Viewport();
  // With a drawable of 1000 by 800 and a viewport 600 wide at x 200, the fraction (0.5, 0.25)
  // becomes (500, 600), then (300, 600).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(drawable.width, drawable.height) -
         Vec2(viewport.x, viewport.y);
}

/// A press on the bars must not reach things that lie outside the picture.
std::optional<InputEvent> UnlessOnBars(InputEvent press) {
  if (glm::clamp(press.position, Vec2(0), Screen::Size()) != press.position) {
    return std::nullopt;
  }
  return press;
}

std::optional<Key> ToKey(SDL_Keycode code) {
  // SDL's letter codes are consecutive, and `Key` must keep A to Z unbroken in the same order:
  // `SDLK_c` lies 2 past `SDLK_a` and gives `Key::C`.
  if (code >= SDLK_a && code <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  }
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = ToKey(event.keysym.sym);
  // A key held down sends repeated down events; dropping them leaves one press per hold.
  if (!key || event.repeat != 0) {
    return std::nullopt;
  }
  return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  if (event.button != SDL_BUTTON_LEFT) {
    return std::nullopt;
  }
  const Vec2 at = ToScreen(Vec2(event.x, event.y) / windowSize);
  // A release passes even on the bars, or a drag that ends there would leave the button held.
  return event.type == SDL_MOUSEBUTTONDOWN ? UnlessOnBars(InputEvent::PointerDown(at))
                                           : InputEvent::PointerUp(at);
}

std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& event) {
  // A touch pad reports its fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
    return std::nullopt;
  }
  // SDL gives finger positions as fractions of the window already, so no window size is needed
  // here.
  const Vec2 at = ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    return UnlessOnBars(InputEvent::TouchDown(event.fingerId, at));
  }
  return event.type == SDL_FINGERUP ? InputEvent::TouchUp(event.fingerId, at)
                                    : InputEvent::TouchMove(event.fingerId, at);
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent::PointerMove(ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(event.button, windowSize);
    case SDL_MOUSEWHEEL:
      return InputEvent::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent::Text(event.text.text);
    default:
      return std::nullopt;
  }
}
