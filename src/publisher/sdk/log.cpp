/*
 * Builds the SDK's log lines and hands them to the engine's log at info, warning or error level.
 * The short overloads join prefix, tag and message as they stand, while those that take arguments
 * go through GetFormatMessageWithTAG, which puts the level's name first.
 */
#include "publisher/sdk/log.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Zn::Extend {

void Log::Debug(const std::string& message) {
  LogInfo(Pre + message);
}

void Log::Debug(const std::string& tag, const std::string& message) {
  LogInfo(Pre + tag + " " + message);
}

void Log::Error(const std::string& tag, const std::string& message) {
  LogError(Pre + tag + " " + message);
}

// Goes out at the engine's info level, so DEBUG and INFO lines differ only in the name at their
// start.
void Log::Debug(const std::string& tag, const std::string& message, const Arguments& args) {
  LogInfo(GetFormatMessageWithTAG(tag, LogType::DEBUG, message, args));
}

void Log::Info(const std::string& tag, const std::string& message, const Arguments& args) {
  LogInfo(GetFormatMessageWithTAG(tag, LogType::INFO, message, args));
}

void Log::Warning(const std::string& tag, const std::string& message, const Arguments& args) {
  LogWarning(GetFormatMessageWithTAG(tag, LogType::WARNING, message, args));
}

void Log::Error(const std::string& tag, const std::string& message, const Arguments& args) {
  LogError(GetFormatMessageWithTAG(tag, LogType::ERROR, message, args));
}

std::string Log::GetFormatMessageWithTAG(const std::string& tag, LogType level, const std::string& message,
                                         const Arguments& args) {
  // Without arguments the message is not read as a format, so braces in it, as in JSON, stay
  // untouched. Level INFO, tag "Ad", message "got {0}" and argument "5" give "INFO/KQSDK: Ad: got
  // 5".
  return EnumName(level) + "/" + Pre + tag + ": " + (args.empty() ? message : FormatList(message, args));
}

}  // namespace Zn::Extend
