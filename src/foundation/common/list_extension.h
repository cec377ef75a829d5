#pragma once

#include <utility>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/random.h"

/// Operations on lists that draw from the game's random stream.
class ListExtension {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = Count(list);
    for (int i = 0; i < count - 1; ++i) {
      std::swap(list[i], list[Random().Int(i, count)]);
    }
  }
};
