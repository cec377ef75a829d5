#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// A callback with no arguments; may be empty.
using Action = std::function<void()>;

/// Names one listener of an event. The default token names none.
enum class EventToken : uint64_t {};

/// A list of listeners. Raising calls, in the order of adding, those that listened when it began.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  EventToken Add(Listener listener) {
    const auto token = static_cast<EventToken>(++added);
    entries.push_back({token, std::move(listener)});
    return token;
  }

  void Remove(EventToken token) {
    std::erase_if(entries, [token](const Entry& entry) { return entry.token == token; });
  }

  void Clear() { entries.clear(); }
  bool IsEmpty() const { return entries.empty(); }

  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
      entry.listener(args...);
    }
  }

 private:
  struct Entry {
    EventToken token;
    Listener listener;
  };

  std::vector<Entry> entries;
  uint64_t added = 0;
};

/// Calls a callback unless it is empty.
template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
  if (callback) {
    callback(std::forward<Args>(args)...);
  }
}

/// Empties the slot and then calls what it held, so that the callback may fill the slot again.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& slot, Args&&... args) {
  CallIfSet(std::exchange(slot, nullptr), std::forward<Args>(args)...);
}
