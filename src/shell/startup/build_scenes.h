#pragma once

/// Positions in content/scenes.json, which the game passes through in order.
struct BuildScenes {
  static constexpr int LOADING_SCENE_INDEX = 0;
  static constexpr int MAIN_SCENE_INDEX = 1;
  static constexpr int ROOM_SCENE_INDEX = 2;
};
