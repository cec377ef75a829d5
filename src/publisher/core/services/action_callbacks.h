#pragma once

#include <functional>
#include <string>

#include "publisher/sdk/callback_queues.h"

namespace Zn {

using ActionCallback = std::function<void(bool result, const std::string& action, const std::string& desc)>;

/// The waiting callbacks of a service whose answers read status#action#description, with 0 for success.
class ActionCallbacks : public CallbackQueues<ActionCallback> {
 public:
  /// Calls the oldest callback of the answer's action.
  void Answer(const std::string& text);
};

}  // namespace Zn
