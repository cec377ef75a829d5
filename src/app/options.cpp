/*
 * Declares the command line to CLI11 and turns the outcome into an Options value. The parser
 * writes straight into that value through references and callbacks, so the value has to outlive
 * the parser. Help, version and mistakes do not escape as exceptions: they end as an exitCode,
 * which main returns before it looks at anything else.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "engine/platform/application.h"

namespace {

constexpr int kUsageExitCode = 2;
constexpr int kMaximumSide = 8192;

// Accepts a whole number from kMinimumSide to 8192. The number must use up the text: "960px" stops
// short at the "p" and gives nothing, as do empty text and a number too large for an int.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  const bool isNumber = error == std::errc() && end == text.data() + text.size();
  if (!isNumber || side < Window::kMinimumSide || side > kMaximumSide) {
    return std::nullopt;
  }
  return side;
}

void DeclareOptions(CLI::App& parser, Options& options) {
  LaunchSettings& settings = options.settings;
  parser.set_version_flag("--version", "Brewlets " + std::string(Application::Version()));
  parser
      .add_option("--data-dir", settings.dataFolder, "Save and log here (default: ~/.local/share/brewlets)")
      ->type_name("DIR")
      // An unset shell variable must not send a trial run to the player's real save.
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
  parser
      .add_option_function<std::string>(
          "--size", [&settings](const std::string& text) { Options::ParseSize(text, settings); },
          "Size of the window (default: 540x960, fitted to the display)")
      ->type_name("WxH");
  parser.add_flag_callback(
      "--fullscreen", [&settings] { settings.mode = WindowMode::Fullscreen; }, "Fill the display");
  CLI::Option* classPath = parser
                               .add_option("--java-class-path", settings.javaClassPath,
                                           "Run this Java side in place of the desktop's stand-in")
                               ->type_name("PATH");
  CLI::Option* activity =
      parser.add_option("--java-activity", settings.javaActivity, "The class of that Java side's activity")
          ->type_name("CLASS");
  // Each needs the other, so giving one alone is a parse error.
  classPath->needs(activity);
  activity->needs(classPath);
  parser.add_flag("--verbose", settings.logToTerminal, "Write the log to the terminal too");
  parser.add_flag("--check-content", options.checkContent, "Load all content, report its faults and exit");
}

}  // namespace

// For "540x960" the cross is at 3, which leaves "540" and "960". The settings are written only
// after both sides have passed, so a bad size changes neither.
void Options::ParseSize(std::string_view text, LaunchSettings& settings) {
  const size_t cross = text.find('x');
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  // With no cross, npos + 1 would wrap to 0 and "540" would be read again as the height.
  const std::optional<int> height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
  if (!width || !height) {
    throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(Window::kMinimumSide) +
                                             " to " + std::to_string(kMaximumSide));
  }
  settings.width = *width;
  settings.height = *height;
}

Options Options::Parse(int argumentCount, const char* const* arguments) {
  Options options;
  CLI::App parser("Brew little creatures and put them to work in your garden.", "brewlets");
  DeclareOptions(parser, options);
  try {
    parser.parse(argumentCount, arguments);
  } catch (const CLI::Success& request) {
    options.exitCode = parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << "brewlets: " << error.what() << " (see --help)\n";
    options.exitCode = kUsageExitCode;
  }
  return options;
}
