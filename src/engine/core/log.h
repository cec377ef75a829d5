#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

enum class LogLevel { Info, Warning, Error };

// The text is logged as it stands: it is never a format string. Past 4 KB it is cut, with how much was
// left out, for the files and the listeners alike.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// Sends the log to a rotating file, and to the terminal if asked. Until then it goes only to the
/// listeners. There, alike lines are written at most once a second (see RepeatedLines), and the listeners
/// still hear every line. False when the file cannot be opened.
bool OpenLog(const std::string& path, bool alsoToTerminal);

/// Raised with every line.
Event<LogLevel, std::string_view>& LogWritten();
