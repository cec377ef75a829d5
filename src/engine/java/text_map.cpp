#include "engine/java/text_map.h"

#include <algorithm>

TextMap::TextMap(std::initializer_list<Entry> initial) {
  for (const Entry& entry : initial) {
    Set(entry.first, entry.second);
  }
}

void TextMap::Set(std::string key, std::string value) {
  const auto found = std::ranges::find(entries, key, &Entry::first);
  if (found != entries.end()) {
    found->second = std::move(value);
    return;
  }
  entries.emplace_back(std::move(key), std::move(value));
}

const std::string* TextMap::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries, key, &Entry::first);
  return found == entries.end() ? nullptr : &found->second;
}
