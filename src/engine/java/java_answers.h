#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/core/event.h"

/// The queue of text messages from the Java side to scene objects. Java may send faster than the game
/// takes its messages, so the queue is bounded twice: each frame hands over only what fits in a few
/// milliseconds, and a full queue drops what comes, except the answers that something waits for.
class JavaAnswers {
 public:
  /// The most messages, and the most bytes of text, that wait at once.
  static constexpr size_t kMostWaiting = 10'000;
  static constexpr size_t kMostWaitingBytes = size_t{32} << 20;
  /// What a full queue still takes of the answers that something waits for, so that a flood of other
  /// messages never costs the game an answer.
  static constexpr size_t kRoomForAwaited = 1'000;
  static constexpr size_t kRoomForAwaitedBytes = size_t{16} << 20;
  /// The largest message, its names included. A larger one is refused before its text is read.
  static constexpr size_t kMostMessageBytes = size_t{1} << 20;
  /// How long a frame hands messages over for, after the first.
  static constexpr std::chrono::milliseconds kDeliveryTime{4};

  /// Marks a message that something waits for: a full queue keeps room for it, and when it is refused
  /// for its size, `refused` runs in its place, in order, so that what waits is not left waiting.
  static void Await(const std::string& object, const std::string& message, Action refused);
  /// Whether an awaited message has come and waits its turn: so that what waits for it knows that Java
  /// has answered.
  static bool IsWaiting(const std::string& object, const std::string& message);

  /// Queues a message for the object of that name; drops it when the queue is full, and refuses it when it
  /// is over kMostMessageBytes. Any thread may call this.
  static void Post(std::string object, std::string message, std::string text);
  /// Queues the refusal of a message of `bytes` that is not to be read: the receiver gets a warning in
  /// its place, and what awaits it is told.
  static void Refuse(std::string object, std::string message, size_t bytes);
  /// Drops the message that is coming, before its text is read, when the queue has no room for it, and
  /// tells whether it did: so that a sender need not copy what would be dropped.
  static bool DropIfFull(const std::string& object, const std::string& message);

  /// Hands over, in order, what was queued before this call, for as long as kDeliveryTime allows; the
  /// rest waits for the next call. The frame calls it before anything else runs, so an answer never
  /// arrives inside a call, and the time scale does not hold it up. The first message dropped since the
  /// queue was last empty is logged here.
  static void Deliver();
};
