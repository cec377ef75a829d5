/*
 * Runs coroutines from one wait to the next. Each co_await stores a Wait or an inner Routine in
 * the promise, and Step runs the innermost routine first and gives the Wait at which it stopped.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

Routine& Routine::operator=(Routine&& other) noexcept {
  // The frame held until now goes to `other`, whose destructor destroys it.
  std::swap(frame, other.frame);
  return *this;
}

Routine::~Routine() {
  if (frame) {
    frame.destroy();
  }
}

const Wait* Routine::Step() {
  while (frame && !frame.done()) {
    promise_type& promise = frame.promise();
    if (const Wait* wait = promise.inner.Step()) {
      return wait;
    }
    // An ended inner routine left here would hide the next plain wait from the test below, and the
    // loop would resume without waiting.
    promise.inner = Routine(nullptr);
    frame.resume();
    if (promise.error) {
      std::rethrow_exception(promise.error);
    }
    if (!frame.done() && !promise.inner.frame) {
      return &promise.wait;
    }
  }
  return nullptr;
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait next) {
  wait = std::move(next);
  return {.skip = wait.kind == Wait::Kind::Until && wait.condition()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine next) {
  inner = std::move(next);
  return {};
}

bool RoutineHandle::IsRunning() const {
  return RoutineScheduler::IsRunning(*this);
}
