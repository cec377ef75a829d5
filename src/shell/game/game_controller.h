#pragma once

#include "engine/scene/component.h"

class Level;

/// Holds one level. The next level gets a new controller, and the old one takes its level with it.
class GameController : public Component {
 public:
  /// Adopts a level, or with none builds the selected one. It then waits to be started.
  void LoadLevel(Ref<Level> level);
  void PlayerRevived() {}

  Ref<Level> CurrentLevel() const { return currentLevel; }

 private:
  Ref<Level> currentLevel;
};
