#pragma once

// What the operating system can tell about this process.

#include <ctime>

/// Milliseconds since it was made, by one of the system's clocks.
class Stopwatch {
 public:
  enum class Kind : clockid_t {
    Real = CLOCK_MONOTONIC,
    /// Leaves out waiting, whether for the disk or for a turn on a busy machine.
    ThreadCpu = CLOCK_THREAD_CPUTIME_ID,
    ProcessCpu = CLOCK_PROCESS_CPUTIME_ID,
  };

  explicit Stopwatch(Kind kind = Kind::Real) : kind(kind), start(Now()) {}

  double Milliseconds() const { return Now() - start; }

 private:
  double Now() const;

  Kind kind;
  double start;
};

/// All of the process that is in memory, with the code of its libraries.
double ResidentMegabytes();
/// How many processes of the whole machine wanted a core, over the last minute.
double LoadAverage();
