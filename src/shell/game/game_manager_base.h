#pragma once

#include "foundation/singletons/singleton_create.h"
#include "level/content/level_assets.h"
#include "shell/game/game_controller.h"

/// The steps of a game's flow, and the controller that each level is built under.
template <class T>
class GameManagerBase : public SingletonCreate<T> {
 public:
  virtual void StartLevel() = 0;
  virtual void PlayerDied() = 0;
  virtual void RetryLevel() = 0;
  virtual void PlayerRevived() = 0;
  virtual void GoToMainScreen() = 0;

  virtual void CreateGameController() {
    CleanupGameScene();
    gameController = Instantiate(LevelAssets::Instance()->gameController);
  }

  virtual void CleanupGameScene() {
    if (gameController) {
      Destroy(gameController->Owner());
    }
  }

  Ref<GameController> gameController;
};
