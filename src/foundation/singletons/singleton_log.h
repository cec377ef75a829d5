#pragma once

#include <string>

/// What the singleton kinds say in the log.
class SingletonLog {
 public:
  /// True only in a development build.
  static bool Verbose();
  /// Logs only while `Verbose`.
  static void Note(const std::string& text);
  static void ReportDuplicate(const std::string& typeName);
};

/// The last segment of a type's full name.
std::string ClassnameWithoutNamespace(const std::string& typeName);
