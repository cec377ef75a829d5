#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kOlderFiles = 2;

/// Never freed, so that statics can log while they are destroyed.
spdlog::logger& Logger() {
  static auto& logger = *new spdlog::logger("game");
  return logger;
}

void Write(LogLevel level, spdlog::level::level_enum spdLevel, std::string_view text) {
  Logger().log(spdLevel, spdlog::string_view_t(text.data(), text.size()));
  LogWritten().Raise(level, text);
}

}  // namespace

void LogInfo(std::string_view text) {
  Write(LogLevel::Info, spdlog::level::info, text);
}

void LogWarning(std::string_view text) {
  Write(LogLevel::Warning, spdlog::level::warn, text);
}

void LogError(std::string_view text) {
  Write(LogLevel::Error, spdlog::level::err, text);
}

bool OpenLog(const std::string& path, bool alsoToTerminal) {
  spdlog::logger& logger = Logger();
  logger.sinks().clear();
  if (alsoToTerminal) {
    logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  }
  bool opened = true;
  try {
    logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kFileBytes, kOlderFiles));
  } catch (const spdlog::spdlog_ex&) {
    opened = false;
  }
  logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  logger.flush_on(spdlog::level::info);
  // On a full disk the game plays on without its log.
  logger.set_error_handler([](const std::string&) {});
  return opened;
}

Event<LogLevel, std::string_view>& LogWritten() {
  static auto& event = *new Event<LogLevel, std::string_view>;
  return event;
}
