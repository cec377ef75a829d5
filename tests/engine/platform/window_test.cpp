/*
 * Checks how drawable sizes, clicks, system events and links become what the engine works with.
 * Screen keeps one drawable size for the whole program, so a test sets it before it reads a
 * viewport or a position. Events are pushed onto SDL's own queue and read back through PollEvents.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/native_input.h"
#include "engine/platform/screen.h"

namespace {

SDL_Event ClickAt(int x, int y) {
  return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

void Send(SDL_Event event) {
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(Screen, ThePictureStaysPortraitBetweenBars) {
  // Width over height is held between 3:7 and 3:4. At 1920x1080 the width becomes 1080 * 3 / 4 =
  // 810, with bars of (1920 - 810) / 2 = 555.
  const std::pair<glm::ivec2, PixelRect> cases[] = {
      {{540, 960}, {0, 0, 540, 960}},
      {{1920, 1080}, {555, 0, 810, 1080}},
      {{300, 1000}, {0, 150, 300, 700}},
      {{0, 0}, {0, 0, 1, 1}},
  };
  for (const auto& [drawable, viewport] : cases) {
    Screen::SetDrawableSize(drawable.x, drawable.y);
    EXPECT_EQ(Screen::Viewport(), viewport) << drawable.x << "x" << drawable.y;
  }
}

TEST(Window, ClicksOnADenseDisplayLandOnPixelsOfThePicture) {
  Screen::SetDrawableSize(2000, 800);
  const Vec2 windowSize(1000, 400);
  // On twice as dense a drawable the click is at (1000, 200). The left bar takes 700 off x, and y
  // counts from the bottom, so 800 - 200 = 600.
  EXPECT_EQ(TranslateInput(ClickAt(500, 100), windowSize).value().position, Vec2(300, 600));
  EXPECT_FALSE(TranslateInput(ClickAt(340, 100), windowSize)) << "on the left bar";
}

TEST(Window, OffscreenNeedsNoDisplayAndPassesEventsOn) {
  unsetenv("DISPLAY");
  Window window({.width = 1080, .height = 1920, .mode = WindowMode::Offscreen});
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  EXPECT_GE(Device::ShaderLevel(), 35);
  // Empties the queue of whatever opening the window left there, as the next poll is compared with
  // an exact list.
  window.PollEvents();

  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_MAXIMIZED}) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  Send({.type = SDL_QUIT});
  // The leading restore gives no event, while the maximise that follows a minimise comes out as
  // Restored.
  EXPECT_EQ(window.PollEvents(), std::vector({WindowEvent::FocusLost, WindowEvent::Minimised,
                                              WindowEvent::Restored, WindowEvent::CloseRequested}));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyPressed(Key::Back));
}

TEST(Device, OnlyWebAddressesCountAsLinks) {
  EXPECT_TRUE(Device::IsWebLink("https://example.com/terms?a=1&b=2"));
  // Besides other schemes, an address without a host and one holding a space or a line break are
  // refused.
  for (const char* url : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                          "http://example.com --flag", "http://example.com\n"}) {
    EXPECT_FALSE(Device::IsWebLink(url)) << url;
  }
}

}  // namespace
