#include "publisher/core/services/action_callbacks.h"

#include "engine/core/event.h"
#include "publisher/sdk/answer_text.h"

namespace Zn {

void ActionCallbacks::Answer(const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text, 3);
  if (fields.size() == 3) {
    CallIfSet(Take(fields[1]), fields[0] == "0", fields[1], fields[2]);
  }
}

}  // namespace Zn
