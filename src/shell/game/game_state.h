#pragma once

/// How the last level ended, for the game-over popup.
class GameState {
 public:
  static inline bool didWinLevel = false;
};
