/*
 * Writes a Java call as text by visiting each argument with the overload that fits its type.
 */
#include "engine/java/java_call.h"

#include <fmt/format.h>

namespace {

struct ArgumentText {
  // Takes the numbers and bool; the other types have overloads of their own.
  template <typename Number>
  std::string operator()(Number number) const {
    return fmt::format("{}", number);
  }

  std::string operator()(const std::string& text) const { return '"' + text + '"'; }

  std::string operator()(const std::vector<int64_t>& numbers) const {
    return fmt::format("[{}]", fmt::join(numbers, ", "));
  }

  std::string operator()(const JavaMap& map) const {
    if (!map) {
      return "null";
    }
    std::vector<std::string> entries;
    for (const auto& [key, value] : *map) {
      entries.push_back(key + "=" + value);
    }
    // Doubled braces stand for literal ones in a fmt pattern, so a map of a to 1 becomes {a=1}.
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
  }
};

}  // namespace

std::string JavaCall::ToString() const {
  std::vector<std::string> texts;
  for (const JavaArgument& argument : arguments) {
    texts.push_back(std::visit(ArgumentText(), argument));
  }
  return fmt::format("{}({})", method, fmt::join(texts, ", "));
}
