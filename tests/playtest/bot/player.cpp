/*
 * Plays the game as a user would, one frame at a time. Waits, taps, drags and pinches all come
 * down to Frame, which steps the game, counts the time played and throws Stuck on an engine fault
 * or when the time is up. Input goes through the hand, and Do then steps frames until the game has
 * taken it. Play wraps the whole launch: it reports where a failure happened, or quits the game
 * and saves the logbook for the next launch.
 */
#include "playtest/bot/player.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <iostream>

#include "engine/assets/records.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

namespace {

/// A frame that takes longer than this, in real seconds, has hung.
constexpr unsigned kWatchdogSeconds = 180;
/// A window on display is drawn now and then, so that drawing is part of the test but not most of it.
constexpr int kFramesPerPicture = 15;

/// Also sets the device's clock, which the game may read as soon as it starts.
LaunchSettings SetUpLaunch(const PlaytestOptions& options, const Logbook& logbook) {
  WallClock::Simulate(logbook.clockTicks);
  LaunchSettings settings = options.launch;
  // Seed 3 in launch 2 gives 3002, so launches differ but can be repeated.
  settings.seed = options.seed * 1000 + logbook.launches;
  return settings;
}

int FramesIn(double seconds) {
  // At least one frame, so even a wait of 0 seconds moves the game on.
  return std::max(1, static_cast<int>(std::lround(seconds / Player::kFrameSeconds)));
}

}  // namespace

Player::Player(const PlaytestOptions& playtestOptions, Logbook& journeyLogbook, std::string logbookFile)
    : options(playtestOptions),
      logbook(journeyLogbook),
      logbookPath(std::move(logbookFile)),
      chance(~(options.seed * 1000 + logbook.launches)),
      game(SetUpLaunch(options, logbook)),
      hand(options.realPointer) {}

void Player::Play(const std::function<void(Player&)>& play) {
  try {
    play(*this);
  } catch (const std::exception& error) {
    // Put together before the shot, which overwrites lastStep with "stuck".
    const std::string where =
        Format("Stuck after \"{0}\", {1} s in: ", lastStep, ToFixed(SecondsPlayed(), 1));
    Shot("stuck");
    throw Stuck(where + error.what());
  }
  Expect(game.Quit(), "the game to save when it quit");
  Expect(Faults::Count() == 0, "no engine fault while quitting, but: " + Faults::First());
  // Comes last, so a launch that fails hands no logbook back.
  SaveLogbook();
}

void Player::Frame() {
  // Each call replaces the alarm before it, so it goes off only if no new frame begins in time.
  // The signal then ends the process, and the journey reports it.
  alarm(kWatchdogSeconds);
  if (stepFrame) {
    stepFrame(game);
  } else {
    game.Step(kFrameSeconds, options.realPointer && Clock::FrameCount() % kFramesPerPicture == 0);
  }
  logbook.secondsPlayed += kFrameSeconds;
  if (Faults::Count() > 0) {
    throw Stuck(Faults::First());
  }
  // The logbook adds up the time of earlier launches too, so the limit holds for the whole
  // journey.
  if (options.minutes && logbook.secondsPlayed > *options.minutes * 60) {
    throw Stuck("the time allowed by --minutes is over");
  }
}

void Player::Wait(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) {
    Frame();
  }
}

bool Player::WaitAWhile(const Condition& condition, double seconds) {
  // The condition is tested before the first frame and again after the last: 3 frames give 4
  // tests.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames == 0) {
      return false;
    }
    Frame();
  }
  return true;
}

void Player::WaitUntil(const std::string& what, const Condition& condition, double patience) {
  if (!WaitAWhile(condition, patience)) {
    throw Stuck("waited in vain for " + what);
  }
}

// The action has to step frames itself; the deadline is in played time, which would otherwise
// stand still and never be reached.
void Player::KeepOn(const std::string& what, const Action& action, const Condition& until, double patience) {
  const double deadline = SecondsPlayed() + patience;
  while (!until()) {
    if (SecondsPlayed() > deadline) {
      throw Stuck("worked in vain for " + what);
    }
    action();
  }
}

void Player::Do(const InputEvent& event) {
  hand.Do(event);
  // One frame runs in any case, as a real pointer puts nothing in the queue by itself.
  do {
    Frame();
  } while (Input::HasQueuedEvents());
}

void Player::Press(Vec2 pixel) {
  // Lifts whatever is still down, so two presses never overlap.
  Release();
  Expect(IsOnScreen(pixel), Format("the press at {0}, {1} to be on the screen", pixel.x, pixel.y));
  pointer = pixel;
  pressing = true;
  Do(InputEvent::PointerDown(pointer));
}

void Player::MoveTo(Vec2 pixel, double seconds) {
  const Vec2 start = pointer;
  const int frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 skips the start and ends exactly on the target: 4 frames go to 1/4, 2/4, 3/4
    // and 1.
    pointer = Lerp(start, pixel, static_cast<float>(frame) / static_cast<float>(frames));
    Do(InputEvent::PointerMove(pointer));
  }
}

void Player::Release() {
  // The flag is cleared before the event is sent, so a second Release does nothing.
  if (std::exchange(pressing, false)) {
    Do(InputEvent::PointerUp(pointer));
  }
  // A move may be cut off in mid-pinch, and fingers left down would take every tap after it.
  if (const std::vector<Vec2> lifted = std::exchange(fingers, {}); !lifted.empty()) {
    // The hand alone steps no frame, so the second finger follows before the game moves on.
    hand.Do(InputEvent::TouchUp(0, lifted[0]));
    Do(InputEvent::TouchUp(1, lifted[1]));
  }
}

void Player::Tap(Vec2 pixel) {
  Press(pixel);
  Wait(0.05);
  Release();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Player::TapControl(const std::string& path) {
  TapWhenAtRest(path, [&path] { return FindTappable(path); });
}

void Player::TapControl(Ref<SceneObject> control) {
  TapWhenAtRest(control->Path(), [control] { return control; });
}

void Player::TapWhenAtRest(const std::string& what, const std::function<Ref<SceneObject>()>& find) {
  // A button may bob for ever, so "at rest" is slow enough that a tap cannot slide off it.
  constexpr float kRestingPixelsPerFrame = 1.5f;
  std::optional<Vec2> point;
  WaitUntil("\"" + what + "\" to be there to tap", [&] {
    // Looks the control up anew each time and compares it with the frame before. The first look
    // has nothing to compare with, and a control that vanishes starts the comparison again.
    const std::optional<Vec2> before = std::exchange(point, TapPointOf(find()));
    return before && point && Distance(*before, *point) < kRestingPixelsPerFrame;
  });
  Tap(*point);
}

void Player::Pinch(Vec2 centre, float fromGap, float toGap, double seconds) {
  Release();
  const auto bothFingers = [&](InputEvent (*event)(int64_t, Vec2), float gap) {
    // A gap of 100 puts the fingers 50 left and right of the centre. They are remembered so that
    // Release can lift them.
    fingers = {centre - Vec2(gap / 2, 0), centre + Vec2(gap / 2, 0)};
    hand.Do(event(0, fingers[0]));
    Do(event(1, fingers[1]));
  };
  bothFingers(InputEvent::TouchDown, fromGap);
  const int frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    bothFingers(InputEvent::TouchMove,
                Lerp(fromGap, toGap, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  bothFingers(InputEvent::TouchUp, toGap);
  // They are already up; left in the list, the next Release would lift them a second time.
  fingers.clear();
}

void Player::TurnWheel(float notches) {
  Do(InputEvent::Wheel(notches));
  Wait(0.1);
}

void Player::PressKey(Key key) {
  Do(InputEvent::KeyDown(key));
  Do(InputEvent::KeyUp(key));
}

void Player::Type(const std::string& text) {
  Do(InputEvent::Text(text));
}

void Player::StepAway(double seconds) {
  Release();
  game.Handle(WindowEvent::FocusLost);
  game.Handle(WindowEvent::Minimised);
  // The clock jumps while the game is minimised, so it finds the time gone when it is restored. No
  // frames run in between, and played time does not grow.
  ShiftClock(seconds);
  game.Handle(WindowEvent::Restored);
  game.Handle(WindowEvent::FocusGained);
  Frame();
}

void Player::Resize(int width, int height) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
  // The new size is read after a frame, which gives the game the chance to take it in.
  Frame();
  const PixelRect drawable = Screen::Drawable();
  Expect(drawable.width == width && drawable.height == height, "the window to take its new size");
}

void Player::ShiftClock(double seconds) {
  WallClock::Simulate(WallClock::UtcTicks() + std::llround(seconds * WallClock::kTicksPerSecond));
}

void Player::PullThePlug() {
  // The game is not told to quit, but the logbook still has to reach the journey. The flush is
  // needed because _Exit drops buffered text, and the success code makes this count as a normal
  // end.
  SaveLogbook();
  std::cout.flush();
  std::_Exit(EXIT_SUCCESS);
}

void Player::Expect(bool holds, const std::string& what) const {
  if (!holds) {
    throw Stuck("expected " + what);
  }
}

void Player::Shot(const std::string& name) {
  // Noted even when no pictures are wanted, since Play names the last step in its error.
  lastStep = name;
  if (!options.shotsFolder.empty()) {
    const std::string path =
        Format("{0}/{1}-{2}.png", options.shotsFolder, ZeroPadded(++logbook.shots, 3), name);
    Expect(Files::Write(path, Renderer::Capture().ToPng()), "to be able to write " + path);
  }
}

void Player::Say(const std::string& text) const {
  const auto seconds = static_cast<int64_t>(SecondsPlayed());
  // 125 seconds are shown as 002:05.
  std::cout << ZeroPadded(seconds / 60, 3) << ':' << ZeroPadded(seconds % 60, 2) << ' ' << text << std::endl;
}

void Player::SaveLogbook() {
  // The next launch starts its clock from here, plus whatever LetTimePass adds.
  logbook.clockTicks = WallClock::UtcTicks();
  Expect(Files::Write(logbookPath, ToJsonText(logbook)), "to be able to write the logbook");
}
