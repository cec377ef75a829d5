/*
 * Command line tool that draws content into a PNG. Describe ties the options to the fields of a
 * SheetOptions, and WritePicture sets up the content and an offscreen window, then picks the whole
 * screen or the contact sheet depending on whether --screen was given. Failures below main arrive
 * there as exceptions, are printed and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/assets/content_files.h"
#include "engine/engine_types.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "sheet/pictures.h"

namespace {

// A list is a single argument split at commas, as in "--yaw 0,90". Without the limit the option
// would also swallow the output and names that follow it.
template <class T>
CLI::Option* AddList(CLI::App& app, const char* name, std::vector<T>& values, const char* help) {
  return app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
}

void Describe(CLI::App& app, SheetOptions& options) {
  // Positional arguments fill in the order they are added: the first is the output, the rest are
  // names.
  app.add_option("output", options.output, "The PNG file to write")->required();
  app.add_option("names", options.names, "Templates or models; with --screen, also scenes")->required();
  app.add_option("--screen", options.screen, "WIDTHxHEIGHT: one picture of them all, as the game shows them")
      ->delimiter('x')
      ->allow_extra_args(false);
  app.add_option("--size", options.cellSize, "The side of a cell in pixels")->check(CLI::Range(16, 2048));
  app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::Range(1, 64));
  AddList(app, "--yaw", options.yaws, "Degrees around each thing; several give a cell each");
  app.add_option("--pitch", options.pitch, "Degrees above each thing");
  app.add_option("--span", options.span, "The height of every cell in world units, to compare sizes");
  app.add_option("--background", options.background, "A plain colour, #RRGGBB or #RRGGBBAA");
  app.add_option("--play", options.state, "A state for the animators to play");
  app.add_option("--time", options.seconds, "Seconds of animation, particles and physics to run first");
  AddList(app, "--show", options.shown, "Objects to activate, by name");
  AddList(app, "--hide", options.hidden, "Objects to deactivate, by name");
  AddList(app, "--colors", options.colors, "Up to four colours for _ColorR, _ColorG, _ColorB and _ColorA");
}

void WritePicture(const SheetOptions& options) {
  const bool wholeScreen = !options.screen.empty();
  // "1280x720" splits into two numbers, while "1280" gives one and is refused before any window
  // opens.
  if (wholeScreen && options.screen.size() != 2) {
    throw std::runtime_error("--screen takes WIDTHxHEIGHT");
  }
  // Things are looked up by name under these roots, so they must be added before the drawing
  // starts.
  ContentFiles::AddRoot(Files::ProgramFolder() + "/test-content");
  ContentFiles::AddRoot(Files::ProgramFolder() + "/content");
  RegisterEngineTypes();

  WindowSettings settings{.mode = WindowMode::Offscreen};
  // A contact sheet keeps the default window size, as its cells are drawn into a texture of their
  // own.
  if (wholeScreen) {
    settings.width = options.screen[0];
    settings.height = options.screen[1];
  }
  const Window window(settings);
  const Renderer renderer;
  const Bitmap picture = wholeScreen ? DrawWholeScreen(options) : DrawContactSheet(options);
  // The flush is part of the condition, so a failure to write out the last bytes is noticed too.
  if (!(std::ofstream(options.output, std::ios::binary) << picture.ToPng() << std::flush)) {
    throw std::runtime_error("cannot write " + options.output);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App app("Draws a contact sheet of models and templates, or one whole screen");
    SheetOptions options;
    Describe(app, options);
    // The macro returns from main by itself on a bad command line or on --help.
    CLI11_PARSE(app, argc, argv);
    WritePicture(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
