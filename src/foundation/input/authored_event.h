#pragma once

#include <vector>

#include "engine/scene/message_call.h"

/// An event that content can add calls to. They are sent first, with their own authored arguments.
template <class... Args>
struct AuthoredEvent {
  EventToken Add(typename Event<Args...>::Listener listener) { return listeners.Add(std::move(listener)); }
  void Remove(EventToken token) { listeners.Remove(token); }

  void Raise(Args... args) const {
    for (const MessageCall& call : calls) {
      call.Send();
    }
    listeners.Raise(args...);
  }

  std::vector<MessageCall> calls;
  Event<Args...> listeners;
};
