/*
 * Sends a named message to a scene object, and reads and copies such calls as authored fields.
 * Reading settles the target, climbing from the holder when none is authored, and reports a call
 * that nothing answers. Sending then uses the stored target without searching again.
 */
#include "engine/scene/message_call.h"

namespace {

Ref<SceneObject> NearestThatAnswers(Ref<SceneObject> object, const std::string& message) {
  while (object && !object->AnswersMessage(message)) {
    object = object->Parent();
  }
  return object;
}

}  // namespace

void MessageCall::Send() const {
  Send(argument);
}

void MessageCall::Send(const Json& passed) const {
  if (target) {
    target->SendMessage(message, argument.IsNull() ? passed : argument);
  }
}

void FieldTraits<MessageCall>::Read(MessageCall& call, const Json& json, FieldReader& reader) {
  if (json.IsText()) {
    call.message = json.AsText();
  } else {
    Fields fields;
    fields.Value("target", call.target);
    fields.Value("message", call.message);
    fields.Value("argument", call.argument);
    fields.Read(json, reader);
  }
  // Needs the message to be read already, as the search asks each object whether it answers it.
  if (!json.Has("target")) {
    call.target = NearestThatAnswers(reader.Origin(), call.message);
  }
  if (!call.target || !call.target->AnswersMessage(call.message)) {
    reader.Report("nothing there answers the message \"" + call.message + "\"");
  }
}

void FieldTraits<MessageCall>::Copy(MessageCall& call, const MessageCall& source, const RefMap& copies) {
  // This also copies the original's target, which the next line then points into the copied tree.
  call = source;
  CopyField(call.target, source.target, copies);
}
