/*
 * Turns the command line into one played journey and an exit status. Run fills the options, looks
 * the name up among the journeys and hands the match to Play, which reports whether the goal was
 * reached. An exception is how a journey fails: Play catches it and names the journey, while main
 * catches what is thrown outside of one.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "playtest/journeys/journeys.h"

namespace {

// The parser keeps references into `options` and writes to them while parsing, so `options` has to
// live until then. The defaults in the help are plain text and must be kept in step by hand.
void DeclareOptions(CLI::App& parser, PlaytestOptions& options) {
  parser.add_option("--seed", options.seed, "For the game's chance and the bot's own (default: 1)");
  parser
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { Options::ParseSize(text, options.launch); },
          "Size of the screen (default: 540x960)")
      ->type_name("WxH");
  parser.add_option("--data-dir", options.launch.dataFolder,
                    "Play in this folder (default: a temporary one)");
  parser.add_option("--shots", options.shotsFolder, "Write a picture of each step into this folder");
  parser.add_option("--minutes", options.minutes, "Game time after which a journey ends, or has failed");
  parser.add_flag("--real-pointer", options.realPointer,
                  "Play with the mouse, in a window on a virtual display");
  parser.add_flag("--verbose", options.launch.logToTerminal, "Show the game's log");
}

int Play(const NamedJourney& named, const PlaytestOptions& options) {
  try {
    // Built inside the try, so a journey that can't be set up is reported as failed too.
    Journey journey(options);
    named.play(journey);
  } catch (const std::exception& error) {
    std::cout << named.name << " failed: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  std::cout << named.name << " reached its goal\n";
  return EXIT_SUCCESS;
}

int Run(int argumentCount, char** arguments) {
  CLI::App parser("Plays the game by pointer and keys, with no display.", "brewlets-playtest");
  std::string name;
  bool list = false;
  PlaytestOptions options;
  parser.add_option("journey", name, "What to play");
  parser.add_flag("--list", list, "Name the journeys");
  DeclareOptions(parser, options);
  // This macro returns from Run on a bad argument or on --help, so each option has to be declared
  // above it.
  CLI11_PARSE(parser, argumentCount, arguments);

  for (const NamedJourney& journey : AllJourneys()) {
    // With --list, a journey's name is ignored and nothing is played.
    if (list) {
      std::cout << journey.name << '\n';
    } else if (journey.name == name) {
      return Play(journey, options);
    }
  }
  if (!list) {
    std::cerr << "brewlets-playtest: no journey \"" << name << "\" (see --list)\n";
  }
  return list ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    return Run(argumentCount, arguments);
  } catch (const std::exception& error) {
    std::cerr << "brewlets-playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
