#pragma once

/// Positions in content/scenes.json, which the game passes through in order. The scene "UI" is then added
/// over the room.
struct BuildScenes {
  /// "Preloader", which the game opens first.
  static constexpr int LOADING_SCENE_INDEX = 0;
  /// "Loading", which the preloader opens.
  static constexpr int MAIN_SCENE_INDEX = 1;
  /// "Room", which the loading screen opens.
  static constexpr int ROOM_SCENE_INDEX = 2;
};
