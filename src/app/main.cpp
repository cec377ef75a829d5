/*
 * Turns the command line into one of three ends: an exit code settled during parsing, a check of
 * the content, or a play session. A standard exception that escapes from these becomes one line on
 * the error stream and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "app/content_setup.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "engine/assets/content_check.h"
#include "engine/platform/application.h"

namespace {

int CheckContent() {
  Application::SetPlaying(false);
  SetUpContent({});
  const std::vector<std::string> problems = ContentCheck::Run();
  for (const std::string& problem : problems) {
    std::cout << problem << '\n';
  }
  std::cout << "Problems in the content: " << problems.size() << '\n';
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const LaunchSettings& settings) {
  Application::QuitOnSignals();
  Game game(settings);
  RunMainLoop(game);
  // A save that could not be written overrides the application's own exit code.
  return game.Quit() ? Application::ExitCode() : EXIT_FAILURE;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    const Options options = Options::Parse(argumentCount, arguments);
    if (options.exitCode) {
      return *options.exitCode;
    }
    return options.checkContent ? CheckContent() : Play(options.settings);
  } catch (const std::exception& error) {
    std::cerr << "brewlets: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
