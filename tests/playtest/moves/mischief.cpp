/*
 * Throws random input at the game, one kind of act per call of DoMischief. Every choice is drawn
 * from player.Chance(). An act may leave the pointer down, and later ones have to cope with that:
 * Scribble carries on with such a press, and LetGo ends it.
 */
#include "playtest/moves/mischief.h"

#include "engine/platform/screen.h"
#include "support/pick.h"

namespace {

Vec2 AnyPixel(Player& player) {
  return PixelAt(player.Chance().Float(0.01f, 0.99f), player.Chance().Float(0.01f, 0.99f));
}

/// From a moment to some years.
double AnySeconds(Player& player) {
  // The exponent is what is drawn, so short and long spans come up alike: 2 gives 100 seconds, and
  // 8 gives about three years.
  return std::pow(10.0, player.Chance().Float(-1, 8));
}

void TapAnywhere(Player& player) {
  player.Tap(AnyPixel(player));
}

void TapAnyControl(Player& player) {
  std::vector<Ref<SceneObject>> controls = AllTappable();
  if (!controls.empty()) {
    player.Tap(*TapPointOf(Pick(player.Chance(), controls)));
  }
}

/// As fast as frames allow, over places that were controls when it began.
void Hammer(Player& player) {
  // The random pixel keeps the list from being empty when no control can be tapped.
  std::vector<Vec2> points = {AnyPixel(player)};
  for (const Ref<SceneObject>& control : AllTappable()) {
    points.push_back(*TapPointOf(control));
  }
  // Both draws may give the same point, which makes for repeated taps on one spot.
  const std::vector<Vec2> targets = {Pick(player.Chance(), points), Pick(player.Chance(), points)};
  for (int taps = player.Chance().Int(2, 12); taps > 0; --taps) {
    player.Press(Pick(player.Chance(), targets));
    player.Release();
  }
}

/// Goes on with a press that is already down, often to beyond the screen.
void Scribble(Player& player) {
  if (!player.IsPressing()) {
    player.Press(AnyPixel(player));
  }
  for (int strokes = player.Chance().Int(1, 4); strokes > 0; --strokes) {
    // Stretches the range about the middle of the screen: a share of 0.25 lands on the edge at 0,
    // and 0.9 goes out to 1.3.
    const Vec2 goal = AnyPixel(player) * 2.0f - Screen::Size() * 0.5f;
    player.MoveTo(goal, player.Chance().Float(0, 0.5f));
  }
}

void LetGo(Player& player) {
  player.Release();
}

void Pinch(Player& player) {
  const float widest = Screen::Size().x;
  const Vec2 centre = AnyPixel(player);
  const float fromGap = player.Chance().Float(0, widest);
  player.Pinch(centre, fromGap, player.Chance().Float(0, widest), 0.3);
}

void TurnWheel(Player& player) {
  player.TurnWheel(player.Chance().Float(-8, 8));
}

void PressAnyKey(Player& player) {
  player.PressKey(Pick<Key>(player.Chance(), {Key::Back, Key::Back, Key::Back, Key::B, Key::N, Key::Space}));
}

void StepAway(Player& player) {
  player.StepAway(AnySeconds(player));
}

void JumpClock(Player& player) {
  const double seconds = AnySeconds(player);
  player.ShiftClock(player.Chance().Value() < 0.4f ? -seconds : seconds);
}

void Resize(Player& player) {
  const int width = player.Chance().Int(Window::kMinimumSide, 1000);
  player.Resize(width, player.Chance().Int(Window::kMinimumSide, 1200));
}

void Dawdle(Player& player) {
  player.Wait(player.Chance().Float(0, 1));
}

}  // namespace

void DoMischief(Player& player) {
  // Repeats act as weights: tapping a control fills three of the 17 places, resizing just one.
  static const std::vector<void (*)(Player&)> kinds = {
      TapAnywhere, TapAnywhere, TapAnyControl, TapAnyControl, TapAnyControl, Hammer,
      Scribble,    Scribble,    LetGo,         Pinch,         TurnWheel,     PressAnyKey,
      StepAway,    JumpClock,   Resize,        Dawdle,        Dawdle};
  Pick(player.Chance(), kinds)(player);
}
