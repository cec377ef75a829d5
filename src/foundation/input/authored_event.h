#pragma once

#include <vector>

#include "engine/scene/message_call.h"

/// An event that content can add calls to. They are sent first. A call with no authored argument of its own
/// is sent the event's values: a single value as it is, and several as an array, such as [position, delta].
template <class... Args>
struct AuthoredEvent {
  EventToken Add(typename Event<Args...>::Listener listener) { return listeners.Add(std::move(listener)); }
  void Remove(EventToken token) { listeners.Remove(token); }

  void Raise(Args... args) const {
    if (!calls.empty()) {
      const Json passed = AsArgument(args...);
      for (const MessageCall& call : calls) {
        call.Send(passed);
      }
    }
    listeners.Raise(args...);
  }

  std::vector<MessageCall> calls;
  Event<Args...> listeners;

 private:
  static Json AsArgument(const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return {};
    } else if constexpr (sizeof...(Args) == 1) {
      return WriteField(args...);
    } else {
      Json values = Json::MakeArray();
      (values.Push(WriteField(args)), ...);
      return values;
    }
  }
};
