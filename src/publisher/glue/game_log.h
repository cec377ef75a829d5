#pragma once

#include <string>

/// A debug log that is written only while the activity asks for it.
class GameLog {
 public:
  static bool LogEnable();
  static void Log(const std::string& msg);
};
