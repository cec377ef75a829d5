#pragma once

#include <string>
#include <vector>

namespace Zn::Extend {

/// The SDK's tagged log. A message is a format, with "{0}" and so on, only when arguments are given.
class Log {
 public:
  enum class LogType { DEBUG, INFO, WARNING, ERROR };
  using Arguments = std::vector<std::string>;

  static constexpr const char* Pre = "KQSDK: ";

  // KQSDK: tag message
  static void Debug(const std::string& message);
  static void Debug(const std::string& tag, const std::string& message);
  static void Error(const std::string& tag, const std::string& message);

  // LEVEL/KQSDK: tag: message
  static void Debug(const std::string& tag, const std::string& message, const Arguments& args);
  static void Info(const std::string& tag, const std::string& message, const Arguments& args = {});
  static void Warning(const std::string& tag, const std::string& message, const Arguments& args = {});
  static void Error(const std::string& tag, const std::string& message, const Arguments& args);
  static std::string GetFormatMessageWithTAG(const std::string& tag, LogType level,
                                             const std::string& message, const Arguments& args);
};

}  // namespace Zn::Extend
