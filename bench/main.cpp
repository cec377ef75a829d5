/*
 * Parses the command line, runs the measurements and prints what they gathered in one Json report.
 * MeasureAll fills the report for a full run, shown as tables or JSON; CheckCounts takes the first
 * tour alone and turns its counts into the exit status. Standard exceptions end in main as a
 * message and a failing status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "gauges.h"
#include "measurements.h"
#include "report.h"
#include "samples.h"

namespace {

Json MeasureAll(const PlaytestOptions& options, bool longPlay) {
  Json report;
  // Read before the launches below add load of their own.
  report.Set("load_average", Rounded(LoadAverage()));
  MeasureScenes(options, report);
  MeasureCrowd(options, report);
  MeasureLaunchAndRest(options, report);
  if (longPlay) {
    MeasureLongPlay(options, report);
  }
  MeasureEmptyWindow(options, report);
  return report;
}

int CheckCounts(const PlaytestOptions& options) {
  Json report;
  MeasureFirstUse(options, report);
  std::cout << ToTables(report);
  const std::vector<std::string> excesses = CountsOverBudget(report["first_use"]);
  for (const std::string& excess : excesses) {
    std::cout << excess << '\n';
  }
  return excesses.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    CLI::App parser("Measures the real game while the bot plays it. See docs/performance.md.",
                    "brewlets-bench");
    bool json = false;
    bool longPlay = false;
    bool checkCounts = false;
    PlaytestOptions options;
    parser.add_flag("--json", json, "Print JSON in place of tables");
    parser.add_flag("--long", longPlay, "Also measure memory over 50 brews and garden visits (minutes)");
    parser.add_flag("--check-counts", checkCounts, "Only check that triangles and draws are within budget");
    parser.add_option("--shots", options.shotsFolder, "Write pictures of what is measured into this folder");
    // The macro returns from main itself on a bad argument or --help, with the exit code that
    // CLI11 chose.
    CLI11_PARSE(parser, argumentCount, arguments);

    // Takes precedence: --json and --long have no effect on this run.
    if (checkCounts) {
      return CheckCounts(options);
    }
    const Json report = MeasureAll(options, longPlay);
    std::cout << (json ? report.Dump(2) + "\n" : ToTables(report));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "brewlets-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
