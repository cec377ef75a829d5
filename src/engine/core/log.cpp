#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/repeated_lines.h"

namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kOlderFiles = 2;
/// Past this, a line is cut: a text that another side sends may be any length, and one whole line of it
/// would push every earlier launch out of the files.
constexpr size_t kMostLineBytes = 4096;

/// Never freed, so that statics can log while they are destroyed.
spdlog::logger& Logger() {
  static auto& logger = *new spdlog::logger("game");
  return logger;
}

RepeatedLines& Repeated() {
  static auto& repeated = *new RepeatedLines;
  return repeated;
}

/// The thread that opened the log. Only its lines are weighed against the frame's clock, which is its own;
/// lines of other threads are written as they come.
std::thread::id& FrameThread() {
  static std::thread::id thread;
  return thread;
}

spdlog::level::level_enum SpdLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      break;
  }
  return spdlog::level::err;
}

void WriteToSinks(const std::vector<RepeatedLines::Line>& lines) {
  for (const RepeatedLines::Line& line : lines) {
    Logger().log(line.when, spdlog::source_loc(), SpdLevel(line.level), line.text);
  }
}

void WriteKeptBack() {
  WriteToSinks(Repeated().TakeAll());
}

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The text, or its first kMostLineBytes cut where a character begins, with how much was left out.
std::string Bounded(std::string_view text) {
  if (text.size() <= kMostLineBytes) {
    return std::string(text);
  }
  size_t cut = kMostLineBytes;
  while (cut > 0 && IsContinuation(text[cut])) {
    --cut;
  }
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size() - cut) + " bytes left out)";
}

void Write(LogLevel level, std::string_view whole) {
  const std::string text = Bounded(whole);
  if (!Logger().sinks().empty()) {
    RepeatedLines::Line line{level, text, spdlog::log_clock::now()};
    if (std::this_thread::get_id() == FrameThread()) {
      WriteToSinks(Repeated().Take(std::move(line), Clock::PreciseUnscaledTime()));
    } else {
      WriteToSinks({line});
    }
  }
  LogWritten().Raise(level, text);
}

}  // namespace

void LogInfo(std::string_view text) {
  Write(LogLevel::Info, text);
}

void LogWarning(std::string_view text) {
  Write(LogLevel::Warning, text);
}

void LogError(std::string_view text) {
  Write(LogLevel::Error, text);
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
  if (FrameThread() == std::thread::id()) {
    std::atexit(&WriteKeptBack);
  }
  FrameThread() = std::this_thread::get_id();
  return opened;
}

Event<LogLevel, std::string_view>& LogWritten() {
  static auto& event = *new Event<LogLevel, std::string_view>;
  return event;
}
