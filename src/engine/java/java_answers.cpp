#include "engine/java/java_answers.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

struct Answer {
  std::string object;
  std::string message;
  std::string text;
  /// At least the size of a refused message, whose text is not kept; 0 for one that was taken.
  size_t refusedBytes = 0;
  bool awaited = false;

  size_t Bytes() const { return object.size() + message.size() + text.size(); }
};

/// What Java's threads add to. The counts are of everything not yet handed over, here and in the inbox.
struct Queue {
  std::mutex mutex;
  std::vector<Answer> answers;
  std::atomic<size_t> count = 0;
  std::atomic<size_t> bytes = 0;
  /// Since the last frame.
  std::atomic<bool> dropped = false;
};

/// Never destroyed: Java's threads may still post while the process is ending.
Queue& TheQueue() {
  static Queue* const queue = new Queue;
  return *queue;
}

/// A message that something waits for.
struct AwaitedMessage {
  Action refused;
  /// How many are queued and not yet handed over.
  size_t waiting = 0;
};

/// The messages that something waits for, by object and message.
struct Awaited {
  std::mutex mutex;
  std::map<std::pair<std::string, std::string>, AwaitedMessage> messages;
};

Awaited& TheAwaited() {
  static Awaited* const awaited = new Awaited;
  return *awaited;
}

bool IsAwaited(const std::string& object, const std::string& message) {
  Awaited& awaited = TheAwaited();
  const std::lock_guard lock(awaited.mutex);
  return awaited.messages.contains({object, message});
}

/// Counts an awaited message in or out of the queue, and gives what runs when it is refused.
Action CountWaiting(const Answer& answer, int change) {
  Awaited& awaited = TheAwaited();
  const std::lock_guard lock(awaited.mutex);
  AwaitedMessage& message = awaited.messages.at({answer.object, answer.message});
  message.waiting += change;
  return message.refused;
}

/// The main thread's own: what has been taken from the queue and not yet handed over.
std::deque<Answer>& Inbox() {
  static std::deque<Answer> inbox;
  return inbox;
}

bool Exceeds(const Queue& queue, size_t bytes, size_t mostWaiting, size_t mostBytes) {
  return queue.count >= mostWaiting || queue.bytes + bytes > mostBytes;
}

/// An awaited answer may use the room kept past the others' bound.
bool HasNoRoom(const std::string& object, const std::string& message, size_t bytes) {
  const Queue& queue = TheQueue();
  if (!Exceeds(queue, bytes, JavaAnswers::kMostWaiting, JavaAnswers::kMostWaitingBytes)) {
    return false;
  }
  return Exceeds(queue, bytes, JavaAnswers::kMostWaiting + JavaAnswers::kRoomForAwaited,
                 JavaAnswers::kMostWaitingBytes + JavaAnswers::kRoomForAwaitedBytes) ||
         !IsAwaited(object, message);
}

void Enqueue(Answer answer) {
  Queue& queue = TheQueue();
  if (HasNoRoom(answer.object, answer.message, answer.Bytes())) {
    queue.dropped = true;
    return;
  }
  answer.awaited = IsAwaited(answer.object, answer.message);
  if (answer.awaited) {
    CountWaiting(answer, 1);
  }
  queue.count += 1;
  queue.bytes += answer.Bytes();
  const std::lock_guard lock(queue.mutex);
  queue.answers.push_back(std::move(answer));
}

void TakeQueued() {
  Queue& queue = TheQueue();
  const std::lock_guard lock(queue.mutex);
  for (Answer& answer : queue.answers) {
    Inbox().push_back(std::move(answer));
  }
  queue.answers.clear();
}

void HandOverRefused(const Answer& answer, const Action& refused) {
  LogWarning("Java's message " + answer.message + " to " + answer.object + " has " +
             std::to_string(answer.refusedBytes) + " bytes or more, over the " +
             std::to_string(JavaAnswers::kMostMessageBytes) + " that a message may have, so it is refused");
  if (refused) {
    refused();
  }
}

void HandOver(const Answer& answer) {
  const Action refused = answer.awaited ? CountWaiting(answer, -1) : Action();
  if (answer.refusedBytes > 0) {
    HandOverRefused(answer, refused);
    return;
  }
  const Ref<SceneObject> target = Scenes::FindObject(answer.object);
  if (!target || !target->SendMessage(answer.message, answer.text)) {
    LogWarning("Nothing takes Java's message " + answer.message + " to " + answer.object);
  }
}

/// Once for each run of drops: the run ends when the queue has been emptied.
void LogDrops() {
  static bool logged = false;
  if (TheQueue().dropped.exchange(false) && !logged) {
    LogWarning("Java sends faster than the game takes its messages: while " +
               std::to_string(JavaAnswers::kMostWaiting) + " wait, what comes is dropped");
    logged = true;
  }
  if (TheQueue().count == 0) {
    logged = false;
  }
}

}  // namespace

void JavaAnswers::Await(const std::string& object, const std::string& message, Action refused) {
  Awaited& awaited = TheAwaited();
  const std::lock_guard lock(awaited.mutex);
  awaited.messages[{object, message}].refused = std::move(refused);
}

bool JavaAnswers::IsWaiting(const std::string& object, const std::string& message) {
  Awaited& awaited = TheAwaited();
  const std::lock_guard lock(awaited.mutex);
  const auto found = awaited.messages.find({object, message});
  return found != awaited.messages.end() && found->second.waiting > 0;
}

void JavaAnswers::Post(std::string object, std::string message, std::string text) {
  Answer answer = {std::move(object), std::move(message), std::move(text)};
  if (answer.Bytes() > kMostMessageBytes) {
    Refuse(std::move(answer.object), std::move(answer.message), answer.Bytes());
    return;
  }
  Enqueue(std::move(answer));
}

void JavaAnswers::Refuse(std::string object, std::string message, size_t bytes) {
  Enqueue({std::move(object), std::move(message), {}, bytes});
}

bool JavaAnswers::DropIfFull(const std::string& object, const std::string& message) {
  if (!HasNoRoom(object, message, object.size() + message.size())) {
    return false;
  }
  TheQueue().dropped = true;
  return true;
}

void JavaAnswers::Deliver() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + kDeliveryTime;
  TakeQueued();
  std::deque<Answer>& inbox = Inbox();
  while (!inbox.empty()) {
    const Answer answer = std::move(inbox.front());
    inbox.pop_front();
    HandOver(answer);
    TheQueue().count -= 1;
    TheQueue().bytes -= answer.Bytes();
    if (Clock::now() >= end) {
      break;
    }
  }
  LogDrops();
}
