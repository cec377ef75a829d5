#pragma once

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

/// Keeps a line that the game writes every frame from filling the log. Lines are alike when they differ only
/// in their numbers, such as a progress or a position. Of alike lines that come within a second of the last
/// one written, only the latest is kept, and it is written once that second is over, with how many were
/// left out; so each kind of line is written at most once a second, and its last state is never lost. The
/// table is bounded in kinds and in bytes: past either, what it holds back is written sooner.
class RepeatedLines {
 public:
  struct Line {
    LogLevel level = LogLevel::Info;
    std::string text;
    /// When it was logged, for its time stamp.
    std::chrono::system_clock::time_point when;
  };

  /// The lines to write now, in order: those kept back whose second is over, then this one unless it is
  /// kept back. `seconds` is the game's clock.
  std::vector<Line> Take(Line line, double seconds);
  /// Every line kept back, for the end of the run.
  std::vector<Line> TakeAll();

 private:
  struct Kind {
    double writtenAt = 0;
    /// Alike lines since then, of which `latest` is the last.
    int keptBack = 0;
    Line latest;
  };

  Line Written(Kind& kind, double seconds);
  /// Forgets kinds while the table is over its bounds, adding to `lines` what it held back.
  void MakeRoom(double seconds, std::vector<Line>& lines);
  bool IsOverBounds() const;
  void Forget(double seconds);

  std::unordered_map<std::string, Kind> kinds;
  /// The kinds with lines kept back, in the order of their first.
  std::vector<std::string> waiting;
  /// Of the kinds' texts and the lines kept back.
  size_t bytes = 0;
};
