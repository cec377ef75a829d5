/*
 * Launches the game on a late save and lets the bot play while figures are taken. PlayLateSave
 * prepares the save, launches the play and returns the logbook's notes, where the play left its
 * figures; AddTo copies such notes into the report. The notes carry the results out, because a
 * play is a function with no return value. MeasureEmptyWindow needs neither bot nor save, and
 * builds a bare window in this process.
 */
#include "measurements.h"

#include <chrono>
#include <thread>

#include "app/main_loop.h"
#include "engine/platform/application.h"
#include "gauges.h"
#include "late_save.h"
#include "meter.h"
#include "playtest/bot/journey.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/garden_gestures.h"
#include "tour.h"

namespace {

constexpr int kGardenBrewlets = 20;

/// What the play wrote in the player's notes.
Json PlayLateSave(const PlaytestOptions& options, int placedBrewlets,
                  const std::function<void(Player&)>& play) {
  Journey journey(options);
  PrepareLateSave(journey, placedBrewlets);
  journey.Launch(play);
  return journey.GetLogbook().notes;
}

void AddTo(Json& report, const Json& figures) {
  for (const JsonMember& figure : figures.Members()) {
    report.Set(figure.name, figure.value);
  }
}

void TakeFirstTour(Player& player) {
  Meter meter(player, nullptr);
  meter.Enter("start_up");
  WaitForMainMenu(player);
  player.Wait(1);
  TakeTour(player, meter);
  // With no reference frame the meter holds its stages at Glance, so this one call yields the
  // whole tour.
  player.Notes().Set("first_use", meter.Figures(Meter::Pace::Glance));
}

void TakeMeasuredTour(Player& player) {
  // Declared before the meter, which keeps a pointer to it, so that it outlives the meter.
  ReferenceFrame reference;
  Meter meter(player, &reference);
  TakeTour(player, meter);
  player.Notes().Set("reference_frame_ms", Rounded(meter.ReferenceMilliseconds()));
  player.Notes().Set("scenes", meter.Figures(Meter::Pace::Study));
  player.Notes().Set("other_stages", meter.Figures(Meter::Pace::Glance));
}

/// The mean, so that the frames in which Brewlets look for work count in full.
double GardenLogicMilliseconds(const PlaytestOptions& options, int placedBrewlets) {
  const auto watchGarden = [](Player& player) {
    WaitForMainMenu(player);
    OpenGardenZoomedOut(player);
    Samples logic;
    player.stepFrame = [&logic](Game& game) {
      // Thread time leaves out waits, and as nothing is drawn here, the sample holds the logic
      // alone.
      const Stopwatch watch(Stopwatch::Kind::ThreadCpu);
      game.Step(Player::kFrameSeconds, false);
      logic.Add(watch.Milliseconds());
    };
    player.Wait(20);
    // The step refers to `logic`, a local, and so is taken away before this function returns.
    player.stepFrame = {};
    player.Notes().Set("logic", logic.Mean());
  };
  return PlayLateSave(options, placedBrewlets, watchGarden)["logic"].AsDouble();
}

/// Runs the real main loop with the window minimised, until the game is told to quit.
double MinimisedCpuPercent(Game& game) {
  game.Handle(WindowEvent::Minimised);
  const Stopwatch real;
  const Stopwatch cpu(Stopwatch::Kind::ProcessCpu);
  // Quits from a second thread, since RunMainLoop occupies this one. The jthread joins when it
  // goes out of scope.
  const std::jthread quitter([] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Application::RequestQuit();
  });
  RunMainLoop(game);
  // Counts the time of all threads: 20 ms of processor time in 1,000 ms gives 2, and several busy
  // cores can exceed 100.
  return 100 * cpu.Milliseconds() / real.Milliseconds();
}

void BrewAndVisitGarden(Player& player) {
  StartLevel(player);
  Brew(player);
  PassGameOver(player);
  WaitForGarden(player);
  player.Wait(2);
  LeaveGarden(player);
}

}  // namespace

void MeasureFirstUse(const PlaytestOptions& options, Json& report) {
  AddTo(report, PlayLateSave(options, kGardenBrewlets, TakeFirstTour));
}

void MeasureScenes(const PlaytestOptions& options, Json& report) {
  AddTo(report, PlayLateSave(options, kGardenBrewlets, [](Player& player) {
          TakeFirstTour(player);
          // Before the reference frame takes its own buffers.
          player.Notes().Set("memory_mb", Rounded(ResidentMegabytes()));
          TakeMeasuredTour(player);
        }));
}

void MeasureCrowd(const PlaytestOptions& options, Json& report) {
  const double few = GardenLogicMilliseconds(options, 10);
  const double many = GardenLogicMilliseconds(options, 100);
  Json& crowd = report.Member("crowd");
  crowd.Set("logic_ms_with_10", Rounded(few));
  crowd.Set("logic_ms_with_100", Rounded(many));
  // Taken before rounding. If 0.2 ms grows to 1.6 ms the ratio is 8; growth in step with the
  // number of Brewlets would give 10.
  crowd.Set("ratio", Rounded(many / few));
}

void MeasureLaunchAndRest(const PlaytestOptions& options, Json& report) {
  Journey journey(options);
  PrepareLateSave(journey, kGardenBrewlets);
  // Started after the save is prepared, so that the launch which PrepareLateSave makes is not
  // counted.
  const Stopwatch sinceLaunch;
  journey.Launch([&sinceLaunch](Player& player) {
    FramePacer pacer(player.RunningGame());
    player.stepFrame = [&pacer](Game&) { pacer.Step(); };
    WaitForMainMenu(player);
    // Waits for the graphics work, so that the launch time includes what was still being drawn.
    Renderer::Finish();
    player.Notes().Set("launch_s", Rounded(sinceLaunch.Milliseconds() / 1000));
    player.Notes().Set("minimised_cpu_percent", Rounded(MinimisedCpuPercent(player.RunningGame())));
  });
  AddTo(report, journey.GetLogbook().notes);
}

void MeasureLongPlay(const PlaytestOptions& options, Json& report) {
  constexpr int kRounds = 50;
  report.Set("long_play", PlayLateSave(options, kGardenBrewlets, [](Player& player) {
               Meter meter(player, nullptr);
               meter.Enter("play");
               WaitForMainMenu(player);
               // Fills caches first, so that what is loaded on first use does not pass for growth.
               TakeTour(player, meter);
               const double before = ResidentMegabytes();
               for (int round = 0; round < kRounds; ++round) {
                 BrewAndVisitGarden(player);
               }
               const double after = ResidentMegabytes();
               player.Notes().Set("memory_mb_before", Rounded(before));
               player.Notes().Set("memory_mb_after", Rounded(after));
               // From 200 MB to 210 MB is 5; a process that shrank gives a negative figure.
               player.Notes().Set("growth_percent", Rounded(100 * (after / before - 1)));
             }));
}

void MeasureEmptyWindow(const PlaytestOptions& options, Json& report) {
  Window window(
      {.width = options.launch.width, .height = options.launch.height, .mode = WindowMode::Offscreen});
  const Renderer renderer;
  DrawWholePicture();
  window.Present();
  report.Set("empty_window_mb", Rounded(ResidentMegabytes()));
}
