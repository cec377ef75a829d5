#pragma once

#include <vector>

#include "foundation/singletons/singleton_create.h"

/// Sets the time scale each frame to the lowest that its commands ask for, and never above 1. While there is
/// one, nothing else holds the time scale for longer than a frame.
class TimeKeeper : public SingletonCreate<TimeKeeper> {
 public:
  /// One request. A length of 0 or less means no fade, or for `duration`: until it is stopped.
  class TimeCommand {
   public:
    TimeCommand(float timeScale, float duration, float fadeIn, float fadeOut, bool unscaledTime = false);

    /// True when it has ended.
    bool Update();
    /// Ends it over that many seconds from now.
    void FadeOut(float duration);

    int TimeIdx() const { return timeIdx; }
    float TargetTimeScale() const { return targetTimeScale; }
    /// From 0 to 1: how far it pulls the time scale towards its target.
    float Weight() const { return weight; }

   private:
    float Now() const;

    static inline int nextTimeIdx = 0;

    int timeIdx = nextTimeIdx++;
    float fadeInDuration;
    float fadeOutDuration;
    float totalDuration;
    bool useUnscaledTime;
    float startTime;
    float targetTimeScale;
    float weight = 0;
  };

  // Each gives the number by which its command can be stopped.
  static int SetTimeScale(float timeScale, float duration, float fadeInDuration, float fadeOutDuration,
                          bool unscaledTime = false);
  static int SetTimeScale(float timeScale, float duration, bool unscaledTime = false);
  /// Despite its name, `fadeInDuration` is the command's lifetime here: there is no fade.
  static int SetTimeScale(float timeScale, bool unscaledTime = false, float fadeInDuration = -1);

  static void StopTimeIdx(int timeIdx);
  static void StopTimeIdx(int timeIdx, float fadeOutDuration);
  /// Drops all commands, and sets the time scale to 1 at once.
  static void ResetTimeScaling();

 private:
  void OnFrame() override;
  void UpdateStack();
  float LowestTimeScale() const;

  std::vector<TimeCommand> timeStack;
  /// The commands that ended in this frame's pass.
  std::vector<TimeCommand> toRemove;
};
