/*
 * Thins out lines that differ only in their numbers. The first of a kind passes at once; those
 * that follow within a second are held back, the newest standing for the rest. Take releases held
 * lines whose second is over before it judges the new one, and TakeAll releases the remainder. No
 * timer runs, so a held line waits for one of these calls. `waiting` names the kinds with held
 * lines, and `bytes` counts kind names plus held texts, so both must follow changes to `kinds`.
 */
#include "engine/core/repeated_lines.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

constexpr double kSecondsApart = 1;
/// Past this many kinds, or bytes of them, those with nothing kept back and a second behind them are
/// forgotten; and if that is not enough, every line kept back is written and all are forgotten.
constexpr size_t kMostKinds = 512;
constexpr size_t kMostBytes = size_t{1} << 20;

bool IsDigit(char letter) {
  return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

bool IsDigitAt(const std::string& text, size_t at) {
  return at < text.size() && IsDigit(text[at]);
}

/// Where a number's exponent, such as "e-05", ends; `at` when there is none there.
size_t PastExponent(const std::string& text, size_t at) {
  if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) {
    return at;
  }
  size_t digits = at + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
    ++digits;
  }
  // Without digits the letter is ordinary text: "5em" becomes "#em".
  if (!IsDigitAt(text, digits)) {
    return at;
  }
  while (IsDigitAt(text, digits)) {
    ++digits;
  }
  return digits;
}

/// The line with each number, its sign, decimal point and exponent included, as one '#'.
std::string KindOf(LogLevel level, const std::string& text) {
  // The level leads, so the same text as a warning and as an error makes two kinds.
  std::string kind(1, static_cast<char>('0' + static_cast<int>(level)));
  for (size_t at = 0; at < text.size();) {
    const bool signedNumber = text[at] == '-' && IsDigitAt(text, at + 1);
    if (!IsDigit(text[at]) && !signedNumber) {
      kind += text[at++];
      continue;
    }
    kind += '#';
    // "took -1.5e-05 s" becomes "took # s".
    for (++at; IsDigitAt(text, at) || (at < text.size() && text[at] == '.'); ++at) {
    }
    at = PastExponent(text, at);
  }
  return kind;
}

}  // namespace

std::vector<RepeatedLines::Line> RepeatedLines::Take(Line line, double seconds) {
  std::vector<Line> lines;
  // Runs first so that a held line comes out before a newer one. Releasing it restarts its second,
  // so an alike new line is held in turn.
  std::erase_if(waiting, [&](const std::string& name) {
    Kind& kind = kinds.at(name);
    if (seconds - kind.writtenAt < kSecondsApart) {
      return false;
    }
    lines.push_back(Written(kind, seconds));
    return true;
  });
  // Must precede the lookup, because it may clear `kinds` and leave `found` dangling.
  MakeRoom(seconds, lines);
  const auto [found, isNew] = kinds.try_emplace(KindOf(line.level, line.text));
  Kind& kind = found->second;
  if (isNew) {
    bytes += found->first.size();
  }
  if (isNew || seconds - kind.writtenAt >= kSecondsApart) {
    kind.writtenAt = seconds;
    lines.push_back(std::move(line));
  } else {
    // Only the first held line adds the name, so `waiting` has no duplicates.
    if (kind.keptBack++ == 0) {
      waiting.push_back(found->first);
    }
    bytes -= kind.latest.text.size();
    bytes += line.text.size();
    kind.latest = std::move(line);
  }
  return lines;
}

std::vector<RepeatedLines::Line> RepeatedLines::TakeAll() {
  std::vector<Line> lines;
  for (const std::string& name : waiting) {
    Kind& kind = kinds.at(name);
    // Passing the old time back leaves the kind's second running from its last write.
    lines.push_back(Written(kind, kind.writtenAt));
  }
  waiting.clear();
  return lines;
}

RepeatedLines::Line RepeatedLines::Written(Kind& kind, double seconds) {
  bytes -= kind.latest.text.size();
  Line line = std::move(kind.latest);
  // A moved-from string may hold anything, and its size is subtracted from `bytes` later.
  kind.latest.text.clear();
  // The written line is not counted as left out: 5 held lines give "(4 alike left out)".
  if (kind.keptBack > 1) {
    line.text += " (" + std::to_string(kind.keptBack - 1) + " alike left out)";
  }
  kind.keptBack = 0;
  kind.writtenAt = seconds;
  return line;
}

void RepeatedLines::MakeRoom(double seconds, std::vector<Line>& lines) {
  if (IsOverBounds()) {
    Forget(seconds);
  }
  if (IsOverBounds()) {
    // The held lines must be taken before the kinds that store them are cleared.
    std::ranges::move(TakeAll(), std::back_inserter(lines));
    kinds.clear();
    bytes = 0;
  }
}

bool RepeatedLines::IsOverBounds() const {
  return kinds.size() > kMostKinds || bytes > kMostBytes;
}

void RepeatedLines::Forget(double seconds) {
  std::erase_if(kinds, [&](const auto& entry) {
    // Kinds with a held line must stay, since `waiting` names them and at() would throw. An idle
    // kind's next line would be written at once anyway, so forgetting it changes no output.
    const bool idle = entry.second.keptBack == 0 && seconds - entry.second.writtenAt >= kSecondsApart;
    if (idle) {
      bytes -= entry.first.size();
    }
    return idle;
  });
}
