/*
 * Puts itself in place of the player's frame step, so that the frames the bot waits through are
 * timed under the current stage. Enter must come before the first frame or TimeAsLogic, since both
 * write through the stage pointer. Step runs the logic, and on chosen frames also draws the
 * picture and perhaps a reference frame. Figures and ReferenceMilliseconds then sum up the
 * samples.
 */
#include "meter.h"

#include "engine/render/renderer.h"
#include "gauges.h"

namespace {

constexpr int kFramesPerGlance = 45;
constexpr int kFramesPerStudy = 4;
// A multiple of the study interval, so that a reference follows a frame that was drawn: with
// pictures at 0, 4, 8 and 12, references come at 0 and 12.
constexpr int kFramesPerReference = 3 * kFramesPerStudy;

}  // namespace

Meter::Meter(Player& player, ReferenceFrame* reference) : player(player), reference(reference) {
  player.stepFrame = [this](Game& game) { Step(game); };
}

Meter::~Meter() {
  player.stepFrame = {};
}

void Meter::Enter(const std::string& name, Pace pace) {
  // A map keeps its elements in place, so the pointer stays valid as stages are added. Entering a
  // name again goes on with its old samples and frame count.
  stage = &stages[name];
  stage->pace = reference != nullptr ? pace : Pace::Glance;
}

void Meter::TimeAsLogic(const Action& work) {
  const Stopwatch cpu(Stopwatch::Kind::ThreadCpu);
  const Stopwatch real;
  work();
  stage->logic.Add(real.Milliseconds());
  stage->logicCpu.Add(cpu.Milliseconds());
}

void Meter::Step(Game& game) {
  const int frame = stage->frames++;
  const auto runLogic = [&] { TimeAsLogic([&game] { game.Step(Player::kFrameSeconds, false); }); };
  if (frame % (stage->pace == Pace::Study ? kFramesPerStudy : kFramesPerGlance) != 0) {
    runLogic();
    return;
  }
  // The logic is timed inside the whole frame, so the frame figures include it.
  stage->wholeFrame.Time([&] {
    runLogic();
    DrawGame();
  });
  if (stage->pace == Pace::Study && frame % kFramesPerReference == 0) {
    stage->reference.Time([this] {
      reference->Draw();
      Renderer::Finish();
    });
  }
}

void Meter::DrawGame() {
  DrawWholePicture();
  const FrameStatistics drawn = Renderer::Statistics();
  // The two maxima are kept apart, and may come from different frames.
  stage->most.triangles = std::max(stage->most.triangles, drawn.triangles);
  stage->most.draws = std::max(stage->most.draws, drawn.draws);
}

double Meter::ReferenceMilliseconds() const {
  Samples medians;
  for (const auto& [name, measured] : stages) {
    if (measured.pace == Pace::Study) {
      medians.Add(measured.reference.real.Median());
    }
  }
  // A median of medians: each studied stage weighs the same, however many frames it had.
  return medians.Median();
}

void Meter::Costs::Time(const Action& work) {
  const Stopwatch processCpu(Stopwatch::Kind::ProcessCpu);
  const Stopwatch threadCpu(Stopwatch::Kind::ThreadCpu);
  const Stopwatch watch;
  work();
  real.Add(watch.Milliseconds());
  mainThread.Add(threadCpu.Milliseconds());
  allThreads.Add(processCpu.Milliseconds());
}

Json Meter::Figures(Pace pace) const {
  Json figures = Json::MakeObject();
  for (const auto& [name, measured] : stages) {
    if (measured.pace == pace) {
      figures.Set(name, measured.Figures());
    }
  }
  return figures;
}

Json Meter::Stage::Figures() const {
  Json figures;
  figures.Set("logic_ms_p99", Rounded(logic.Percentile(0.99)));
  figures.Set("logic_ms_max", Rounded(logic.Max()));
  figures.Set("logic_cpu_ms_p99", Rounded(logicCpu.Percentile(0.99)));
  figures.Set("logic_cpu_ms_max", Rounded(logicCpu.Max()));
  figures.Set("frame_ms_p50", Rounded(wholeFrame.real.Median()));
  figures.Set("frame_ms_max", Rounded(wholeFrame.real.Max()));
  figures.Set("frame_cpu_ms_max", Rounded(wholeFrame.mainThread.Max()));
  figures.Set("triangles", most.triangles);
  figures.Set("draws", most.draws);
  if (pace == Pace::Study) {
    // A frame of 6 ms against a reference of 4 ms gives 1.5.
    figures.Set("ratio", Rounded(wholeFrame.real.Median() / reference.real.Median()));
    figures.Set("main_cpu_ratio", Rounded(wholeFrame.mainThread.Median() / reference.mainThread.Median()));
    figures.Set("all_cpu_ratio", Rounded(wholeFrame.allThreads.Median() / reference.allThreads.Median()));
  }
  return figures;
}

void DrawWholePicture() {
  Renderer::RunFrameStep(true);
  Renderer::CopyToWindow();
  Renderer::Finish();
}
