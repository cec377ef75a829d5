#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "playtest/bot/player.h"
#include "reference_frame.h"
#include "samples.h"

/// While it lives it runs the player's frames, and keeps what each cost under the name of the stage that
/// the play has reached. The bot's own work, between the frames, is not counted.
class Meter {
 public:
  /// The logic of every frame is timed, but to keep the run short only some are drawn: a few in passing,
  /// or many, with reference frames between them.
  enum class Pace { Glance, Study };

  /// With no reference frame, every stage is only glanced at.
  Meter(Player& player, ReferenceFrame* reference);
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
  ~Meter();

  /// A stage may be entered more than once.
  void Enter(const std::string& name, Pace pace = Pace::Glance);
  /// Counts work that is done between frames as one frame's logic.
  void TimeAsLogic(const Action& work);

  /// The figures of each stage that was entered at that pace, by name.
  Json Figures(Pace pace) const;
  double ReferenceMilliseconds() const;

 private:
  /// What pictures cost. On a busy machine only the processor times can be compared.
  struct Costs {
    void Time(const Action& work);

    Samples real;
    Samples mainThread;
    Samples allThreads;
  };

  struct Stage {
    Json Figures() const;

    Pace pace = Pace::Glance;
    int frames = 0;
    Samples logic;
    Samples logicCpu;
    Costs wholeFrame;
    /// Drawn between this stage's own frames, so that both met the same load on the machine.
    Costs reference;
    FrameStatistics most;
  };

  void Step(Game& game);
  void DrawGame();

  Player& player;
  ReferenceFrame* reference;
  std::map<std::string, Stage> stages;
  Stage* stage = nullptr;
};

/// Draws the game as things stand, as far as the window's framebuffer, and waits until that is done.
void DrawWholePicture();
