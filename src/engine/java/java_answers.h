#pragma once

#include <string>

/// The queue of text messages from the Java side to scene objects.
class JavaAnswers {
 public:
  /// Queues a message for the object of that name. Any thread may call this.
  static void Post(std::string object, std::string message, std::string text);

  /// Hands over, in order, what was queued before this call. The frame calls it before anything else
  /// runs, so an answer never arrives inside a call, and the time scale does not hold it up.
  static void Deliver();
};
