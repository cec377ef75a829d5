#pragma once

#include <string>
#include <vector>

/// Runs each test that the arguments select in a process of its own, since the game's statics and lasting
/// objects outlive a test, and sums the verdicts up in the manner of GoogleTest. A process that is started
/// for one test, or by ctest, or asked for the list of tests, runs its tests itself.
namespace TestsApart {

/// Whether this process is to run its tests itself, given all its arguments but the first.
bool RunsInProcess(const std::vector<std::string>& arguments);

/// Runs each selected test in a child of this program, so many at a time as there are processors for it.
/// Returns the exit code: 0 if every test passed.
int Run(const std::vector<std::string>& arguments);

}  // namespace TestsApart
