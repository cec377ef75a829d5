#pragma once

#include <string>

/// The game's analytics events.
class TJ {
 public:
  static void App_loading_show();
  static void App_loading_finish() {}
  static void App_home_show();
  static void Ad_video_ready(const std::string& name);

  /// An ingredient was bought on the shelf.
  static void Self_Mix_Buy(const std::string& id);
  /// A Brewlet of this name hatched.
  static void Self_Mix_Monsters(const std::string& id);
  /// An ingredient was found in the garden.
  static void Self_Explore_Ingredients(const std::string& id);
  static void Self_Explore_Build(const std::string& id);
  /// A step of repairing the current world's portal.
  static void Self_Explore_Fix(const std::string& id);

  static void StartLevel();
  static void FailLevel();
  static void FinishLevel();

  static int Level() { return 0; }
  static int worldNum() { return 0; }
};
