#include "engine/core/repeated_lines.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr double kSecondsApart = 1;
/// Past this many kinds, those with nothing kept back and a second behind them are forgotten.
constexpr size_t kMostKinds = 512;

bool IsDigit(char letter) {
  return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

/// The line with each number, its sign and decimal point included, as one '#'.
std::string KindOf(LogLevel level, const std::string& text) {
  std::string kind(1, static_cast<char>('0' + static_cast<int>(level)));
  for (size_t at = 0; at < text.size();) {
    const bool signedNumber = text[at] == '-' && at + 1 < text.size() && IsDigit(text[at + 1]);
    if (!IsDigit(text[at]) && !signedNumber) {
      kind += text[at++];
      continue;
    }
    kind += '#';
    for (++at; at < text.size() && (IsDigit(text[at]) || text[at] == '.'); ++at) {
    }
  }
  return kind;
}

}  // namespace

std::vector<RepeatedLines::Line> RepeatedLines::Take(Line line, double seconds) {
  std::vector<Line> lines;
  std::erase_if(waiting, [&](const std::string& name) {
    Kind& kind = kinds.at(name);
    if (seconds - kind.writtenAt < kSecondsApart) {
      return false;
    }
    lines.push_back(Written(kind, seconds));
    return true;
  });
  const auto [found, isNew] = kinds.try_emplace(KindOf(line.level, line.text));
  Kind& kind = found->second;
  if (isNew || seconds - kind.writtenAt >= kSecondsApart) {
    kind.writtenAt = seconds;
    lines.push_back(std::move(line));
  } else {
    if (kind.keptBack++ == 0) {
      waiting.push_back(found->first);
    }
    kind.latest = std::move(line);
  }
  if (kinds.size() > kMostKinds) {
    Forget(seconds);
  }
  return lines;
}

std::vector<RepeatedLines::Line> RepeatedLines::TakeAll() {
  std::vector<Line> lines;
  for (const std::string& name : waiting) {
    Kind& kind = kinds.at(name);
    lines.push_back(Written(kind, kind.writtenAt));
  }
  waiting.clear();
  return lines;
}

RepeatedLines::Line RepeatedLines::Written(Kind& kind, double seconds) {
  Line line = std::move(kind.latest);
  if (kind.keptBack > 1) {
    line.text += " (" + std::to_string(kind.keptBack - 1) + " alike left out)";
  }
  kind.keptBack = 0;
  kind.writtenAt = seconds;
  return line;
}

void RepeatedLines::Forget(double seconds) {
  std::erase_if(kinds, [&](const auto& entry) {
    return entry.second.keptBack == 0 && seconds - entry.second.writtenAt >= kSecondsApart;
  });
}
