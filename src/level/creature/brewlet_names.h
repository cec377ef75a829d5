#pragma once

#include <string>
#include <vector>

/// The first names that Brewlets are given.
class BrewletNames {
 public:
  /// Reads the text "brewletNames": one name a line.
  static void LoadNames();
  /// One that no saved Brewlet has, while there is such a name.
  static std::string GetName();

 private:
  static std::vector<std::string> brewletNames;
};
