#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"

/// Tells the player of trouble that the game plays on through, above all a save that cannot be written: by
/// one line on the terminal, and by a toast each time.
class TroubleNotices {
 public:
  TroubleNotices();
  ~TroubleNotices();
  TroubleNotices(const TroubleNotices&) = delete;
  TroubleNotices& operator=(const TroubleNotices&) = delete;

  void Tell(const std::string& line, const std::string& toast);
  /// Between frames. Trouble may come before there is a screen, or while the window is minimised.
  void ShowPending();

 private:
  EventToken flushListener;
  std::set<std::string> printed;
  std::string pendingToast;
};
