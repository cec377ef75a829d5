/*
 * Keeps a stack of requests to slow time and applies the strongest of them. `SetTimeScale` only
 * adds a command; the clock changes on the next `OnFrame`, which refreshes the weights, drops
 * ended commands and then sets the lowest blended scale. Stopping works by number, and an unknown
 * number is ignored.
 */
#include "foundation/routines/time_keeper.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"

namespace {

constexpr float kNone = -1;

float FadeFactor(float seconds, float fadeDuration) {
  return fadeDuration > 0 ? Clamp01(seconds / fadeDuration) : 1;
}

}  // namespace

// `startTime` calls `Now()`, which reads `useUnscaledTime`. Members are initialised in the order
// of their declaration, so the flag must stay declared before `startTime`.
TimeKeeper::TimeCommand::TimeCommand(float timeScale, float duration, float fadeIn, float fadeOut,
                                     bool unscaledTime)
    : fadeInDuration(fadeIn),
      fadeOutDuration(fadeOut),
      totalDuration(duration),
      useUnscaledTime(unscaledTime),
      startTime(Now()),
      targetTimeScale(timeScale) {}

float TimeKeeper::TimeCommand::Now() const {
  return useUnscaledTime ? Clock::UnscaledTime() : Clock::Time();
}

bool TimeKeeper::TimeCommand::Update() {
  const float elapsed = Now() - startTime;
  weight = FadeFactor(elapsed, fadeInDuration);
  if (totalDuration <= 0) {
    return false;
  }
  const bool hasEnded = elapsed > totalDuration;
  // The smaller fade wins. With a total of 5, a fade-in of 1 and a fade-out of 2, the weight is
  // 0.5 after 0.5 seconds, 1 after 2, and 0.5 again after 4.
  weight = hasEnded ? 0 : std::min(weight, FadeFactor(totalDuration - elapsed, fadeOutDuration));
  return hasEnded;
}

void TimeKeeper::TimeCommand::FadeOut(float duration) {
  // Three seconds in, a fade of 2 makes the total 5. The `min()` below is the smallest positive
  // normal float, not the most negative one.
  fadeOutDuration = duration;
  // A total of 0 would mean for ever.
  totalDuration = std::max(Now() - startTime + duration, std::numeric_limits<float>::min());
}

int TimeKeeper::SetTimeScale(float timeScale, float duration, float fadeInDuration, float fadeOutDuration,
                             bool unscaledTime) {
  return Instance()
      ->timeStack.emplace_back(timeScale, duration, fadeInDuration, fadeOutDuration, unscaledTime)
      .TimeIdx();
}

int TimeKeeper::SetTimeScale(float timeScale, float duration, bool unscaledTime) {
  return SetTimeScale(timeScale, duration, kNone, kNone, unscaledTime);
}

int TimeKeeper::SetTimeScale(float timeScale, bool unscaledTime, float fadeInDuration) {
  return SetTimeScale(timeScale, fadeInDuration, kNone, kNone, unscaledTime);
}

void TimeKeeper::StopTimeIdx(int timeIdx) {
  std::erase_if(Instance()->timeStack,
                [timeIdx](const TimeCommand& command) { return command.TimeIdx() == timeIdx; });
}

void TimeKeeper::StopTimeIdx(int timeIdx, float fadeOutDuration) {
  std::vector<TimeCommand>& commands = Instance()->timeStack;
  const auto command = std::ranges::find(commands, timeIdx, &TimeCommand::TimeIdx);
  if (command != commands.end()) {
    command->FadeOut(fadeOutDuration);
  }
}

void TimeKeeper::ResetTimeScaling() {
  Instance()->timeStack.clear();
  // Without this the old scale would last until the next `OnFrame`.
  Clock::SetTimeScale(1);
}

void TimeKeeper::OnFrame() {
  UpdateStack();
  Clock::SetTimeScale(LowestTimeScale());
}

void TimeKeeper::UpdateStack() {
  for (TimeCommand& command : timeStack) {
    if (command.Update()) {
      // Erasing here would invalidate the loop's iterators, so a copy is set aside. Copying keeps
      // `timeIdx`, by which the next loop finds the original.
      toRemove.push_back(command);
    }
  }
  for (const TimeCommand& ended : toRemove) {
    std::erase_if(timeStack,
                  [&ended](const TimeCommand& command) { return command.TimeIdx() == ended.TimeIdx(); });
  }
  toRemove.clear();
}

float TimeKeeper::LowestTimeScale() const {
  // Starting at 1 gives normal speed for an empty stack and caps targets above 1. A target of 0.5
  // at weight 0.5 asks for 0.75.
  float scale = 1;
  for (const TimeCommand& command : timeStack) {
    scale = std::min(scale, Lerp(1.0f, command.TargetTimeScale(), command.Weight()));
  }
  return scale;
}
