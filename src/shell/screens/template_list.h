#pragma once

#include <vector>

#include "engine/core/lists.h"
#include "engine/scene/component.h"

/// An active copy of a template that is kept hidden in a screen, placed beside it.
template <class T>
Ref<T> ShowCopyOf(Ref<T> original) {
  original->Owner()->SetActive(false);
  const Ref<T> copy = Instantiate(original, original->Owner()->Parent());
  copy->Owner()->SetActive(true);
  return copy;
}

/// Adds such copies until the list is at least `count` long.
template <class T>
void GrowList(std::vector<Ref<T>>& list, Ref<T> original, int count) {
  while (Count(list) < count) {
    list.push_back(ShowCopyOf(original));
  }
}

/// Destroys the entries beyond `count`. They leave their layout at once.
template <class T>
void ShrinkList(std::vector<Ref<T>>& list, int count) {
  while (Count(list) > std::max(count, 0)) {
    list.back()->Owner()->SetActive(false);
    Destroy(list.back()->Owner());
    list.pop_back();
  }
}
