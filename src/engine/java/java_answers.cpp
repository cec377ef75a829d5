#include "engine/java/java_answers.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

struct Answer {
  std::string object;
  std::string message;
  std::string text;
};

struct Queue {
  std::mutex mutex;
  std::vector<Answer> answers;
};

/// Never destroyed: Java's threads may still post while the process is ending.
Queue& TheQueue() {
  static Queue* const queue = new Queue;
  return *queue;
}

std::vector<Answer> TakeAll() {
  const std::lock_guard lock(TheQueue().mutex);
  return std::exchange(TheQueue().answers, {});
}

}  // namespace

void JavaAnswers::Post(std::string object, std::string message, std::string text) {
  const std::lock_guard lock(TheQueue().mutex);
  TheQueue().answers.push_back({std::move(object), std::move(message), std::move(text)});
}

void JavaAnswers::Deliver() {
  for (const Answer& answer : TakeAll()) {
    const Ref<SceneObject> target = Scenes::FindObject(answer.object);
    if (!target || !target->SendMessage(answer.message, answer.text)) {
      LogWarning("Nothing takes Java's message " + answer.message + " to " + answer.object);
    }
  }
}
