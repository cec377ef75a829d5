#pragma once

#include <string>
#include <vector>

/// What the command line asks for.
struct SheetOptions {
  std::string output;
  /// Scenes, templates or models.
  std::vector<std::string> names;
  /// Width and height, for one picture of the whole screen in place of a sheet.
  std::vector<int> screen;

  int cellSize = 400;
  /// 0 to choose.
  int columns = 0;
  /// Each thing gets a cell for each.
  std::vector<float> yaws{20};
  float pitch = 15;
  /// The height of every cell in world units; 0 to frame each thing by itself.
  float span = 0;
  /// A plain colour in place of the violet vignette.
  std::string background;

  /// For every animator that has it.
  std::string state;
  float seconds = 0;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  /// For the four colour channels.
  std::vector<std::string> colors;
};
