#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

/// A program that a test runs, in an empty working folder of its own. It is killed if it outlives this.
class ChildProcess {
 public:
  /// The first word is a full path, or the name of a program on the PATH.
  explicit ChildProcess(std::vector<std::string> words);
  ~ChildProcess();

  void Signal(int signal) const;
  /// The exit code, or minus the signal that ended it.
  int Wait();

  /// What it has printed so far, on either stream.
  std::string Output() const;
  /// False if it ends, or a minute passes, before it prints the text.
  bool AwaitOutput(const std::string& text) const;

 private:
  bool HasEnded() const;

  TempFolder folder;
  pid_t id = 0;
};
