#pragma once

#include <string>
#include <vector>

/// Any engine fault fails the running test, unless one of these is alive to collect it.
class ExpectedFaults {
 public:
  static void FailTestsOnOthers();

  ExpectedFaults();
  ExpectedFaults(const ExpectedFaults&) = delete;
  ExpectedFaults& operator=(const ExpectedFaults&) = delete;
  ~ExpectedFaults();

  /// Each as "where: what".
  const std::vector<std::string>& Texts() const { return texts; }

 private:
  std::vector<std::string> texts;
};
