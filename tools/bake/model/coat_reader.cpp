/*
 * Reads a colour as a base word followed by modifiers, which are applied from left to right. A
 * base found in the palette is read by the same rules, so palette entries can build on each other.
 */
#include "bake/model/coat_reader.h"

#include <charconv>

namespace bake {
namespace {

constexpr std::string_view kModifiers = "*+@";
constexpr int kDeepestName = 16;

Coat Read(const Value& value, int depth);

Coat ReadBase(const Value& value, std::string_view word, int depth) {
  if (word.empty() && value.Text().starts_with('@')) {
    return {};
  }
  if (const Value* named = value.FindInPalette(word)) {
    return Read(*named, depth + 1);
  }
  // "#F80" gives bits 0xF80, a width of 4 and a most of 15, and so 15/15, 8/15 and 0.
  unsigned bits = 0;
  if (!word.starts_with('#') || (word.size() != 4 && word.size() != 7) ||
      std::from_chars(word.begin() + 1, word.end(), bits, 16).ptr != word.end()) {
    value.Fail("\"" + std::string(word) +
               "\" is neither a colour like \"#86ECD8\" nor a name in the palette");
  }
  const unsigned width = word.size() == 4 ? 4 : 8;
  const unsigned most = (1u << width) - 1;
  return {Vec3(bits >> 2 * width, bits >> width & most, bits & most) / float(most)};
}

void Modify(const Value& value, char modifier, std::string_view word, Coat& coat) {
  if (modifier == '@') {
    const size_t channel = std::string_view("RGBA").find(word);
    // The size is tested too, because find also succeeds for an empty word and for "GB".
    if (word.size() != 1 || channel == std::string_view::npos) {
      value.Fail("the channel after @ must be R, G, B or A");
    }
    coat.channels = Vec4(0);
    coat.channels[channel] = 1;
    return;
  }
  float amount = 0;
  if (word.empty() || std::from_chars(word.begin(), word.end(), amount).ptr != word.end()) {
    value.Fail(std::string("expected a number after ") + modifier);
  }
  coat.color = modifier == '*' ? coat.color * amount : glm::mix(coat.color, Vec3(1), amount);
  // Clamped after each modifier, so order counts: 0.5 with "*3*0.5" becomes 1 and then 0.5, not
  // 0.75.
  coat.color = glm::clamp(coat.color, 0.0f, 1.0f);
}

Coat Read(const Value& value, int depth) {
  // Ends a loop of names, but also refuses an honest chain of sixteen.
  if (depth == kDeepestName) {
    value.Fail("this colour is defined by itself");
  }
  const std::string_view text = value.Text();
  size_t at = text.find_first_of(kModifiers);
  Coat coat = ReadBase(value, text.substr(0, at), depth);
  while (at != std::string_view::npos) {
    const size_t next = text.find_first_of(kModifiers, at + 1);
    // The word between two modifiers: in "mint*0.8@R", `at` is 4 and `next` is 8, which leaves
    // "0.8".
    Modify(value, text[at], text.substr(0, next).substr(at + 1), coat);
    at = next;
  }
  return coat;
}

}  // namespace

Coat ReadCoat(const Value& value) {
  return Read(value, 0);
}

}  // namespace bake
