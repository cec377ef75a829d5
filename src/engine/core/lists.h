#pragma once

#include <algorithm>
#include <vector>

/// The position of the first item equal to `value`, or -1.
template <class T, class U>
int IndexOf(const std::vector<T>& items, const U& value) {
  const auto found = std::find(items.begin(), items.end(), value);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T, class U>
bool Contains(const std::vector<T>& items, const U& value) {
  return IndexOf(items, value) >= 0;
}

/// Removes the first item equal to `value`; false when there is none.
template <class T, class U>
bool RemoveFirst(std::vector<T>& items, const U& value) {
  const int index = IndexOf(items, value);
  if (index >= 0) {
    items.erase(items.begin() + index);
  }
  return index >= 0;
}

/// The size as an int, for arithmetic with indexes that may be negative.
template <class Container>
int Count(const Container& items) {
  return static_cast<int>(items.size());
}

template <class Container>
bool HasIndex(const Container& items, int index) {
  return index >= 0 && index < Count(items);
}
