#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/problems.h"

/// Loads all the content, without running any of it, and lists what is wrong.
class ContentCheck {
 public:
  /// Also checks each file of a kind by loading it: `load` gets its name and throws ContentError.
  static void AddFileKind(std::string folder, std::string extension,
                          std::function<void(const std::string&)> load);
  /// Also runs a rule that spans several files.
  static void AddRule(std::function<void(Problems&)> rule);

  /// The names of the templates that are checked: all but those marked "onlyABase".
  static std::vector<std::string> WholeTemplates();

  /// One line for each problem, with its file and place. Call it before anything else is loaded.
  static std::vector<std::string> Run();
};
