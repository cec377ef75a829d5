#pragma once

#include <string>

#include "engine/scene/component.h"

/// An authored call, such as what a button does: {"target": "Menu", "message": "Open", "argument": 2}.
/// With no "target" it goes to the nearest object, from the holder upwards, that answers the message;
/// the message's name alone says the same. A call that nothing answers is a content error.
struct MessageCall {
  Ref<SceneObject> target;
  std::string message;
  Json argument;

  /// Does nothing when the target is gone.
  void Send() const;
  /// Sends `passed` in place of the argument, unless one was authored.
  void Send(const Json& passed) const;
};

template <>
struct FieldTraits<MessageCall> {
  static void Read(MessageCall& call, const Json& json, FieldReader& reader);
  static void Copy(MessageCall& call, const MessageCall& source, const RefMap& copies);
};
