/*
 * Acts as a parallel test runner that starts this same program again for each test. One child
 * lists the selected tests, then worker threads take names from a shared counter, run a child for
 * each and print its verdict. An environment variable, inherited by the children, tells them to
 * run their tests themselves. The workers share the output stream, the failures and the skip count
 * under one mutex, and the summary is printed after they are joined.
 */
#include "support/tests_apart.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "support/child_process.h"

namespace TestsApart {
namespace {

/// Set in each child, and by ctest, which starts a process for each test itself.
constexpr const char* kInProcess = "BREWLETS_TESTS_IN_PROCESS";

using Clock = std::chrono::steady_clock;

struct Verdict {
  bool passed = false;
  bool skipped = false;
  std::string output;
};

/// This program with the given arguments and one more.
std::vector<std::string> Command(const std::vector<std::string>& arguments, const std::string& last) {
  // The link names the running program itself, whatever argv[0] or the current folder may be.
  std::vector<std::string> words = {std::filesystem::read_symlink("/proc/self/exe")};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Comes last because GoogleTest lets a later flag override an earlier one: RunOne's filter thus
  // replaces one given by the user.
  words.push_back(last);
  return words;
}

/// Asks a child for the list, so that the filter and the disabled tests are read as GoogleTest reads them.
/// Empty, after saying why, if the child could not tell.
std::optional<std::vector<std::string>> SelectedTests(const std::vector<std::string>& arguments) {
  ChildProcess lister(Command(arguments, "--gtest_list_tests"));
  if (lister.Wait() != 0) {
    std::cerr << "The tests could not be listed:\n" << lister.Output();
    return std::nullopt;
  }
  // "Suite." lines, each followed by its "  Test" lines; either may end in a "  # parameter" comment.
  std::vector<std::string> names;
  std::istringstream lines(lister.Output());
  std::string suite;
  for (std::string line; std::getline(lines, line);) {
    // For a test the search starts after the two-space indent. "Sums." and then "  Adds/0  #
    // GetParam() = 3" give "Sums." and "  Adds/0", which join as "Sums.Adds/0".
    const std::string word = line.substr(0, line.find(' ', line.starts_with("  ") ? 2 : 0));
    if (!line.starts_with("  ")) {
      suite = word;
    } else if (!suite.empty()) {
      names.push_back(suite + word.substr(2));
    }
  }
  return names;
}

Verdict RunOne(const std::vector<std::string>& arguments, const std::string& name) {
  ChildProcess child(Command(arguments, "--gtest_filter=" + name));
  const int status = child.Wait();
  Verdict verdict{.passed = status == 0, .output = child.Output()};
  // A skipped test exits with 0 just like a passed one, so only its output tells them apart.
  verdict.skipped = verdict.passed && verdict.output.find("[  SKIPPED ] " + name) != std::string::npos;
  // A process killed by a signal may have printed nothing about it, so the reason is added here.
  if (status < 0) {
    verdict.output += "\nEnded by signal " + std::to_string(-status) + "\n";
  }
  return verdict;
}

unsigned ProcessorsAvailable() {
  // Counts the processors that this process may run on, which can be fewer than the machine has.
  // Falls back to 1 if they can't be read.
  cpu_set_t processors;
  return sched_getaffinity(0, sizeof(processors), &processors) == 0 ? CPU_COUNT(&processors) : 1;
}

std::string Plural(size_t count) {
  return std::to_string(count) + (count == 1 ? " test" : " tests");
}

long Milliseconds(Clock::time_point since) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

}  // namespace

bool RunsInProcess(const std::vector<std::string>& arguments) {
  const auto asksItself = [](const std::string& argument) {
    // Matched by prefix, as these flags may carry a value or a longer name. GoogleTest passes the
    // internal ones to the children it starts for death tests.
    return argument.starts_with("--gtest_list_tests") || argument.starts_with("--gtest_internal_") ||
           argument == "--help" || argument == "-h" || argument == "-?" || argument == "--gtest_help";
  };
  return std::getenv(kInProcess) != nullptr || std::ranges::any_of(arguments, asksItself);
}

int Run(const std::vector<std::string>& arguments) {
  const Clock::time_point start = Clock::now();
  // Must be set before the first child starts, or each child would come back to Run and start
  // children of its own.
  setenv(kInProcess, "1", 1);
  const std::optional<std::vector<std::string>> selected = SelectedTests(arguments);
  if (!selected) {
    return EXIT_FAILURE;
  }
  const std::vector<std::string>& names = *selected;
  // With 8 processors and 3 tests there are 3 jobs; with no tests there is still 1.
  const unsigned jobs = std::max(1u, std::min<unsigned>(ProcessorsAvailable(), names.size()));
  std::cout << "[==========] Running " << Plural(names.size()) << ", each in a process of its own, " << jobs
            << " at a time." << std::endl;

  std::mutex printing;
  std::vector<std::string> failed;
  size_t skipped = 0;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker only, so no test runs twice.
    for (size_t index = next++; index < names.size(); index = next++) {
      const Clock::time_point began = Clock::now();
      const Verdict verdict = RunOne(arguments, names[index]);
      // Taken only once the child has ended: tests overlap, but their reports do not mix.
      const std::lock_guard lock(printing);
      if (!verdict.passed) {
        std::cout << verdict.output;
        failed.push_back(names[index]);
      }
      skipped += verdict.skipped ? 1 : 0;
      std::cout << (verdict.passed ? verdict.skipped ? "[  SKIPPED ] " : "[       OK ] " : "[  FAILED  ] ")
                << names[index] << " (" << Milliseconds(began) << " ms)" << std::endl;
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < jobs; ++i) {
    workers.emplace_back(work);
  }
  // Destroying a jthread joins it, so from here on the totals can be read without the lock.
  workers.clear();

  std::cout << "[==========] " << Plural(names.size()) << " ran. (" << Milliseconds(start) << " ms total)\n"
            << "[  PASSED  ] " << Plural(names.size() - failed.size() - skipped) << ".\n";
  if (skipped > 0) {
    std::cout << "[  SKIPPED ] " << Plural(skipped) << ".\n";
  }
  if (!failed.empty()) {
    // Failures arrive in the order in which children finish, which varies from run to run.
    std::ranges::sort(failed);
    std::cout << "[  FAILED  ] " << Plural(failed.size()) << ", listed below:\n";
    for (const std::string& name : failed) {
      std::cout << "[  FAILED  ] " << name << '\n';
    }
  }
  return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace TestsApart
