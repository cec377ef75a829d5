#pragma once

#include <chrono>
#include <cstddef>
#include <string>

/// The queue of text messages from the Java side to scene objects. Java may send faster than the game
/// takes its messages, so the queue is bounded twice: each frame hands over only what fits in a few
/// milliseconds, and a full queue drops what comes.
class JavaAnswers {
 public:
  /// The most messages, and the most bytes of text, that wait at once.
  static constexpr size_t kMostWaiting = 10'000;
  static constexpr size_t kMostWaitingBytes = size_t{32} << 20;
  /// How long a frame hands messages over for, after the first.
  static constexpr std::chrono::milliseconds kDeliveryTime{4};

  /// Queues a message for the object of that name, or drops it when the queue is full. Any thread may
  /// call this.
  static void Post(std::string object, std::string message, std::string text);
  /// Drops the message that is coming, without a look at it, when the queue already holds kMostWaiting,
  /// and tells whether it did: so that a sender need not copy what would be dropped.
  static bool DropIfFull();

  /// Hands over, in order, what was queued before this call, for as long as kDeliveryTime allows; the
  /// rest waits for the next call. The frame calls it before anything else runs, so an answer never
  /// arrives inside a call, and the time scale does not hold it up. The first message dropped since the
  /// queue was last empty is logged here.
  static void Deliver();
};
