/*
 * Reads the system's clocks, memory pages and load as doubles. A gauge whose source cannot be read
 * keeps its starting value, so it returns 0.
 */
#include "gauges.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

double Stopwatch::Now() const {
  timespec time{};
  clock_gettime(static_cast<clockid_t>(kind), &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
  double mappedPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double LoadAverage() {
  double load = 0;
  getloadavg(&load, 1);
  return load;
}
