#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

/// The components that one of the engine's systems looks after, in the order in which they joined.
/// They join in OnEnable and leave in OnDisable.
template <class T>
class RunningSet {
 public:
  void Add(T* component) { members.push_back(component); }
  void Remove(T* component) { std::erase(members, component); }

  /// For walks that call no game code, and so cannot change the set.
  const std::vector<T*>& Members() const { return members; }

  /// Visits those that were members when the walk began and are still running; each visit is guarded.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    // Components are freed only between the frame's steps, so these pointers stay good.
    const std::vector<T*> snapshot = members;
    for (T* component : snapshot) {
      if (component->IsRunning()) {
        RunGuarded(NameOfType<T>(), [&] { visit(*component); });
      }
    }
  }

 private:
  std::vector<T*> members;
};
