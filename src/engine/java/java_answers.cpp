#include "engine/java/java_answers.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

struct Answer {
  std::string object;
  std::string message;
  std::string text;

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

/// The main thread's own: what has been taken from the queue and not yet handed over.
std::deque<Answer>& Inbox() {
  static std::deque<Answer> inbox;
  return inbox;
}

bool IsFull(const Queue& queue, size_t bytes) {
  return queue.count >= JavaAnswers::kMostWaiting || queue.bytes + bytes > JavaAnswers::kMostWaitingBytes;
}

void TakeQueued() {
  Queue& queue = TheQueue();
  const std::lock_guard lock(queue.mutex);
  for (Answer& answer : queue.answers) {
    Inbox().push_back(std::move(answer));
  }
  queue.answers.clear();
}

void HandOver(const Answer& answer) {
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

void JavaAnswers::Post(std::string object, std::string message, std::string text) {
  Queue& queue = TheQueue();
  Answer answer = {std::move(object), std::move(message), std::move(text)};
  const size_t bytes = answer.Bytes();
  if (IsFull(queue, bytes)) {
    queue.dropped = true;
    return;
  }
  queue.count += 1;
  queue.bytes += bytes;
  const std::lock_guard lock(queue.mutex);
  queue.answers.push_back(std::move(answer));
}

bool JavaAnswers::DropIfFull() {
  if (TheQueue().count < kMostWaiting) {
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
