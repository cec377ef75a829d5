#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"

/// Tells the player of trouble that the game plays on through, above all a save that cannot be written: by
/// one line on the terminal, and by a toast each time. Damage to the save is told once.
class TroubleNotices {
 public:
  TroubleNotices();
  ~TroubleNotices();
  TroubleNotices(const TroubleNotices&) = delete;
  TroubleNotices& operator=(const TroubleNotices&) = delete;

  /// Toasts that come before the last is shown are shown together.
  void Tell(const std::string& line, const std::string& toast);
  /// That part of the save could not be read, and the rest is played: said once in a run.
  void TellOfDamage(const std::string& line);
  /// Between frames. Trouble may come before there is a screen, or while the window is minimised.
  void ShowPending();

 private:
  EventToken flushListener;
  EventToken keptAsideListener;
  bool toldOfDamage = false;
  std::set<std::string> printed;
  std::string pendingToast;
};
