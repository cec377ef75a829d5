#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "engine/core/random.h"
#include "playtest/bot/hand.h"
#include "playtest/bot/logbook.h"
#include "playtest/bot/playtest_options.h"
#include "playtest/bot/sight.h"

/// The bot cannot go on: what it waited for never came, or what it saw was wrong.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays one launch of the real game, faster than real time. It acts only by pointer, keys and the
/// passing of time. An engine fault, or a wait that runs out, throws Stuck.
class Player {
 public:
  using Condition = std::function<bool()>;

  static constexpr double kFrameSeconds = 1.0 / 60;
  /// How long it waits, in seconds of play, unless told otherwise.
  static constexpr double kPatience = 20;

  Player(const PlaytestOptions& playtestOptions, Logbook& journeyLogbook, std::string logbookFile);

  /// Plays, and quits in order. When stuck, it takes a picture and says where it was.
  void Play(const std::function<void(Player&)>& play);

  // Time.

  void Frame();
  void Wait(double seconds);
  /// `what` completes "waited in vain for ...".
  void WaitUntil(const std::string& what, const Condition& condition, double patience = kPatience);
  /// Whether the condition came to hold in time.
  bool WaitAWhile(const Condition& condition, double seconds);
  /// Repeats an action, which must take at least a frame, until the condition holds.
  void KeepOn(const std::string& what, const Action& action, const Condition& until,
              double patience = kPatience);
  double SecondsPlayed() const { return logbook.secondsPlayed; }

  // The pointer, in pixels from the bottom left. Each takes at least a frame.

  void Press(Vec2 pixel);
  /// In a straight line; with no time given, in one frame.
  void MoveTo(Vec2 pixel, double seconds = 0);
  /// Lifts the pointer, and the fingers of a pinch that was cut short. Does nothing when none is down.
  void Release();
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.4);
  /// Waits until a control (see FindActive) is in sight, uncovered and at rest, and taps it.
  void TapControl(const std::string& path);
  void TapControl(Ref<SceneObject> control);
  /// Two fingers, side by side around `centre`, go from one gap to another.
  void Pinch(Vec2 centre, float fromGap, float toGap, double seconds = 0.4);
  void TurnWheel(float notches);
  Vec2 Pointer() const { return pointer; }
  bool IsPressing() const { return pressing; }

  // Keys, the window and the device.

  void PressKey(Key key);
  void Type(const std::string& text);
  /// Minimises the window, and comes back that much later.
  void StepAway(double seconds);
  void Resize(int width, int height);
  /// Moves the device's clock while the game runs.
  void ShiftClock(double seconds);
  /// Ends the launch as a power cut would.
  [[noreturn]] void PullThePlug();

  // Judging.

  /// `what` completes "expected ...".
  void Expect(bool holds, const std::string& what) const;
  /// Names the step reached, and with --shots takes its picture. Lower case, with dashes.
  void Shot(const std::string& name);
  /// Prints a line with the time played.
  void Say(const std::string& text) const;

  /// Kept across launches.
  Json& Notes() { return logbook.notes; }
  /// For the bot's own choices, which must not disturb the game's.
  RandomStream& Chance() { return chance; }
  const PlaytestOptions& Options() const { return options; }

  /// Runs each frame in place of the bot, for a measurer that wants to time and draw it.
  std::function<void(Game&)> stepFrame;
  /// For such a measurer only.
  Game& RunningGame() { return game; }

 private:
  void Do(const InputEvent& event);
  void TapWhenAtRest(const std::string& what, const std::function<Ref<SceneObject>()>& find);
  void SaveLogbook();

  const PlaytestOptions& options;
  Logbook& logbook;
  std::string logbookPath;
  RandomStream chance;
  Game game;
  Hand hand;
  Vec2 pointer;
  bool pressing = false;
  /// Where the two fingers of a pinch are, while they are down.
  std::vector<Vec2> fingers;
  std::string lastStep = "launch";
};
