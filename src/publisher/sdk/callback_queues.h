#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace Zn {

/// Callbacks that wait for Java's answers, first in, first out under each action key.
template <class Callback>
class CallbackQueues {
 public:
  void Push(const std::string& action, Callback callback) { queues[action].push_back(std::move(callback)); }

  /// Removes the oldest callback of the key and gives it; an empty one when none waits.
  Callback Take(const std::string& action) {
    const auto found = queues.find(action);
    if (found == queues.end() || found->second.empty()) {
      return nullptr;
    }
    Callback oldest = std::move(found->second.front());
    found->second.pop_front();
    return oldest;
  }

 private:
  std::map<std::string, std::deque<Callback>> queues;
};

}  // namespace Zn
