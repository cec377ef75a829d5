#pragma once

#include <vector>

#include "engine/core/random.h"

/// Any one of the items, of which there must be some.
template <class T>
T Pick(RandomStream& chance, const std::vector<T>& items) {
  return items.at(chance.Int(0, static_cast<int>(items.size())));
}
