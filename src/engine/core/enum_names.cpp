/*
 * Turns the compiler's listing of enum values into a table, and searches it by value or by name.
 * The entries' names are views into the signature, which must outlive them.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace enum_detail {

std::vector<EnumEntry> ReadSignature(std::string_view signature, int first) {
  // The list reads "= {Fruit::Apple, (Fruit)1, Fruit::Plum}]": a value with no name is a cast.
  std::string_view list = signature.substr(signature.find("= ") + 3);
  list.remove_suffix(2);
  std::vector<EnumEntry> entries;
  // The value counts on past unnamed items: from -2, "(Fruit)-2, (Fruit)-1, Fruit::Apple" yields
  // only Apple, with 0.
  for (int value = first; !list.empty(); ++value) {
    const std::string_view item = list.substr(0, list.find(", "));
    list.remove_prefix(std::min(list.size(), item.size() + 2));
    const std::string_view name = item.substr(item.find_last_of(":)") + 1);
    if (name.find_first_not_of("-0123456789") != std::string_view::npos) {
      entries.push_back({value, name});
    }
  }
  return entries;
}

std::string NameOf(const std::vector<EnumEntry>& entries, int value) {
  const auto found = std::ranges::find(entries, value, &EnumEntry::value);
  return found == entries.end() ? std::to_string(value) : std::string(found->name);
}

// The match is exact, and a number that NameOf wrote for an unnamed value is not read back.
std::optional<int> ValueOf(const std::vector<EnumEntry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &EnumEntry::name);
  return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace enum_detail
