#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A small dictionary of text to text that keeps its entries in insertion order.
class TextMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  TextMap() = default;
  TextMap(std::initializer_list<Entry> initial);

  /// Adds the entry, or replaces the value of a key that is already there.
  void Set(std::string key, std::string value);
  /// The value of the key, or null.
  const std::string* Find(std::string_view key) const;

  bool empty() const { return entries.empty(); }
  size_t size() const { return entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries.end(); }
  bool operator==(const TextMap&) const = default;

 private:
  std::vector<Entry> entries;
};
