#pragma once

#include <string>

#include "foundation/singletons/singleton_asset.h"

template <class T>
class GameSettingsBase : public SingletonAsset<T> {
 public:
  void Init() override {}

  /// Where authoring tools keep the settings' text form. The game never reads it.
  std::string filePath = "Assets/_Game/Resources/GameSettings.txt";
};

/// The game's tuning values.
class GameSettings : public GameSettingsBase<GameSettings> {
 public:
  /// How long the game-over popup waits, in seconds, after a loss and after a win.
  struct InGameSettings {
    float delayBeforeUI = 0;
    float delayBeforeWinUI = 0;

    void Describe(Fields& fields);
  };

  struct PlayerSettings {
    void Describe(Fields&) {}
  };

  /// For the 2D follow camera.
  struct CameraFocusSettings {
    float cameraMinOrtho = 15;
    float cameraMaxOrtho = 15;
    float cameraDampX = 0.5f;
    float cameraDampY = 0.5f;
    float cameraDampOrtho = 0.5f;

    void Describe(Fields& fields);
  };

  struct SoundSettings {
    void Describe(Fields&) {}
  };

  /// All of the settings, as their text form holds them. The game never reads it.
  struct SavedSettings {
    InGameSettings ingame;
    PlayerSettings player;
    CameraFocusSettings cameraFocus;
    SoundSettings sound;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;

  static const InGameSettings& InGame() { return Instance()->ingame; }
  static const PlayerSettings& Player() { return Instance()->player; }
  static const CameraFocusSettings& CameraFocus() { return Instance()->cameraFocus; }
  static const SoundSettings& Sound() { return Instance()->sound; }

  InGameSettings ingame;
  PlayerSettings player;
  CameraFocusSettings cameraFocus;
  SoundSettings sound;
};
