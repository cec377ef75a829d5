#pragma once

#include <functional>
#include <string>

#include "publisher/glue/ad_name.h"
#include "shell/game/game_manager_base.h"

class Camera;
class Light;

/// The hub of the game's flow. It sets everything up at launch; loads, starts and ends levels; leads
/// on to the garden; opens videos by location; and saves the Brewlets whenever the game may be lost.
class GameManager : public GameManagerBase<GameManager> {
 public:
  void Describe(Fields& fields) override;

  /// Builds the level, or with none the selected one, and leaves it waiting.
  void LoadLevel(Ref<Level> level);
  void LoadAndStartLevel(Ref<Level> level);
  void StartLevel() override;
  void PlayerWon();
  void PlayerDied() override;
  /// Does nothing: the game-over popup steps the selected level back before it calls this.
  void RetryLevel() override {}
  /// Nothing calls it: no player is revived in this game.
  void PlayerRevived() override;
  /// Builds the next level and opens the garden.
  void NextLevel();
  /// Builds the next level and opens the main menu.
  void NextLevelMerge();
  void GoToMainScreen() override;
  void CleanupGameScene() override;
  /// Stores only the lists that PlayerData holds in memory: the rest of the player's data is stored as it
  /// changes.
  void SaveEverything();

  /// Calls `result` once: with true when the video was watched to its reward.
  bool ShowRV(const std::string& location, std::function<void(bool)> result);
  static ZNTOOL::ADNAME GetAdName(const std::string& location);
  /// Shows no ad: it restores what one would have changed, and calls `onClose` before it returns.
  bool ShowInterstitial(const std::string& location, const Action& onClose = {});
  static bool IsShowingInterstitial() { return isShowingInterstitial; }
  void ShowRateUs();

  // Where analytics would listen. Only the first three do anything.
  void IngredientRepeated(const std::string& ingredientType, int miniMission);
  void MiniLevelStarted(const std::string& miniMissionName);
  static Json MissionData();
  void MiniLevelCompleted() {}
  void GenericAnalyticsCall(const std::string& /*location*/) {}
  void IngredientAdded(const std::string& /*ingredientType*/, int /*miniMission*/) {}
  void IngredientUnlockedGarden(const std::string& /*ingredientType*/) {}
  void IngredientUnlockedLevel(const std::string& /*ingredientType*/, int /*miniMission*/) {}
  void EnterIdleGame() {}
  void ExitIdleGame() {}

  /// Whether mini levels are reported for each group rather than for each station.
  static inline bool miniLevelEventsForGroups = false;
  /// Set from the debug menu: the garden's currencies are filled and its jobs take no time.
  static inline bool EnableSuperCheat = false;

  Ref<Camera> beastiaryCam;
  Ref<Light> mainLight;
  Json miniLevelData;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void LoadNextAndCloseScreens();

  static inline bool isShowingInterstitial = false;
};
