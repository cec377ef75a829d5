#pragma once

#include <map>
#include <string>
#include <vector>

/// What the optional host.json in the data folder says. See docs/java-side.md.
struct HostSettings {
  /// The defaults when there is no such file. Throws `PlatformError` when it is malformed.
  static HostSettings Load(const std::string& dataFolder);

  /// By the name of the activity's method.
  std::map<std::string, bool> flags = {
      {"IsPingCe", false},     {"ISDEBGMENU", false},   {"GETDRIVINGAD", false},
      {"GetEmailVivo", false}, {"GetEmailOppo", false}, {"LOGENABLE", false},
  };
  /// The online configuration, its switches and the support contacts.
  std::map<std::string, std::string> config = {{"vlogo", "1"}};
  std::string projectId;
  std::vector<std::string> timeEndpoints;
  bool developmentHost = false;
};
