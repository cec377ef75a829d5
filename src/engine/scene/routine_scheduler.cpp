#include "engine/scene/routine_scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace {

struct Started {
  uint64_t id;
  Ref<Component> host;
  Routine routine;
  /// Null during its first step.
  const Wait* wait = nullptr;
  int64_t waitFrame = 0;
  double deadline = 0;
  bool ended = false;
};

/// In start order. Ended routines stay until the frame's end, as one may be in mid-step.
std::vector<std::unique_ptr<Started>>& All() {
  static auto& all = *new std::vector<std::unique_ptr<Started>>;
  return all;
}

Started* Find(RoutineHandle handle) {
  const auto found = std::ranges::lower_bound(All(), handle.id, {}, &Started::id);
  return found != All().end() && (*found)->id == handle.id ? found->get() : nullptr;
}

double Now(Wait::Kind kind) {
  return kind == Wait::Kind::RealSeconds ? Clock::PreciseUnscaledTime() : Clock::PreciseTime();
}

/// How long ago a timed wait ran out; 0 for other waits.
double Overdue(const Started& started) {
  const Wait::Kind kind = started.wait->kind;
  return kind == Wait::Kind::Seconds || kind == Wait::Kind::RealSeconds ? Now(kind) - started.deadline : 0;
}

void Resume(Started& started) {
  try {
    if (started.ended || (started.wait && started.wait->condition && !started.wait->condition())) {
      return;
    }
    started.wait = started.routine.Step();
  } catch (const std::exception& error) {
    started.wait = nullptr;
    Faults::Report("a routine of " + started.host->TypeName(), error.what());
  }
  if (!started.wait) {
    started.ended = true;
    return;
  }
  started.waitFrame = Clock::FrameCount();
  started.deadline = Now(started.wait->kind) + started.wait->seconds;
}

/// Chosen before any is resumed, so that a routine takes at most one step in a pass.
template <class IsDue>
std::vector<Started*> Waiting(IsDue isDue) {
  std::vector<Started*> due;
  for (const std::unique_ptr<Started>& started : All()) {
    if (!started->ended && started->wait && isDue(*started)) {
      due.push_back(started.get());
    }
  }
  return due;
}

void ResumeAllWaitingFor(Wait::Kind kind) {
  for (Started* started : Waiting([kind](const Started& each) { return each.wait->kind == kind; })) {
    Resume(*started);
  }
}

bool IsDueAfterFrameHooks(const Started& started) {
  const Wait::Kind kind = started.wait->kind;
  const bool hasOwnPass = kind == Wait::Kind::EndOfFrame || kind == Wait::Kind::PhysicsStep;
  // The tolerance is for delays such as 0.1f, which lie a hair above what they say.
  return !hasOwnPass && started.waitFrame < Clock::FrameCount() && Overdue(started) > -1e-6;
}

void FreeEnded() {
  // Taken out first: the locals of a routine may start or stop others as they are destroyed.
  std::vector<std::unique_ptr<Started>> ended;
  for (std::unique_ptr<Started>& started : All()) {
    if (started->ended) {
      ended.push_back(std::move(started));
    }
  }
  std::erase(All(), nullptr);
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  static uint64_t lastId = 0;
  const RoutineHandle handle{++lastId};
  All().push_back(std::make_unique<Started>(Started{handle.id, &host, std::move(routine)}));
  Resume(*All().back());
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Started* started = Find(handle)) {
    started->ended = true;
  }
}

void RoutineScheduler::StopAllOn(const Component& host) {
  for (const std::unique_ptr<Started>& started : All()) {
    if (started->host.Id() == host.Id()) {
      started->ended = true;
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  const Started* started = Find(handle);
  return started && !started->ended;
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  ResumeAllWaitingFor(Wait::Kind::PhysicsStep);
}

void RoutineScheduler::ResumeAfterFrameHooks() {
  std::vector<Started*> due = Waiting(IsDueAfterFrameHooks);
  std::ranges::stable_sort(due, std::greater(), [](const Started* started) { return Overdue(*started); });
  for (Started* started : due) {
    Resume(*started);
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  ResumeAllWaitingFor(Wait::Kind::EndOfFrame);
  FreeEnded();
}
