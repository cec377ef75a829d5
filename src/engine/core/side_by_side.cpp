#include "engine/core/side_by_side.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

/// How long the owner of a run watches for its helpers to finish before it sleeps.
constexpr std::chrono::microseconds kKeenSpell{200};

/// One run: the indices are handed out one at a time to whichever thread asks first.
struct Job {
  size_t count;
  side_by_side::Call call;
  const void* work;
  std::atomic<size_t> next = 0;
  std::mutex failureLock;
  std::exception_ptr failure;

  void WorkThrough() {
    for (size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
      try {
        call(work, index);
      } catch (...) {
        const std::scoped_lock hold(failureLock);
        if (!failure) {
          failure = std::current_exception();
        }
      }
    }
  }
};

/// The threads that help with runs. They are started at the first run and sleep between runs until the
/// program ends, so the crew is never destroyed. A helper wakes when a job is posted and takes indices until
/// none are left. No lock is taken on the way, since a run may take less time than the crew would spend
/// queueing for one.
class Crew {
 public:
  static Crew& Shared() {
    static Crew& crew = *new Crew;
    return crew;
  }

  /// Gives false, and does nothing, while another run goes on.
  bool Run(Job& job) {
    if (busy.exchange(true)) {
      return false;
    }
    StartWorkers();
    current.store(&job);
    posted.fetch_add(1);
    posted.notify_all();
    job.WorkThrough();
    // Every index is taken now. A helper that has not yet looked at the job finds none, and one that has
    // finishes its last one within about an index's time.
    current.store(nullptr);
    AwaitHelpers();
    busy.store(false);
    return true;
  }

 private:
  /// Watches keenly at first: sleeping would cost more than most waits here, since waking takes a while.
  void AwaitHelpers() {
    const auto until = std::chrono::steady_clock::now() + kKeenSpell;
    while (helping.load() != 0 && std::chrono::steady_clock::now() < until) {
    }
    for (size_t still = helping.load(); still != 0; still = helping.load()) {
      helping.wait(still);
    }
  }

  // A process forked from this one has none of the helpers, and starts its own. One of them may have been
  // counted in on its way to finding no job when the fork came.
  Crew() {
    pthread_atfork(nullptr, nullptr, [] {
      Shared().workers = 0;
      Shared().helping = 0;
    });
  }

  void StartWorkers() {
    try {
      for (; workers < wanted; ++workers) {
        std::thread([this] { Serve(); }).detach();
      }
    } catch (const std::system_error&) {
      // Where the system gives no more threads, the ones there are do the work.
    }
  }

  [[noreturn]] void Serve() {
    uint64_t seen = posted.load();
    while (true) {
      posted.wait(seen);
      seen = posted.load();
      // Counted in before the job is looked at, so that the job's owner waits for this helper to leave it.
      helping.fetch_add(1);
      if (Job* job = current.load()) {
        job->WorkThrough();
      }
      if (helping.fetch_sub(1) == 1) {
        helping.notify_all();
      }
    }
  }

  std::atomic<bool> busy = false;
  std::atomic<Job*> current = nullptr;
  /// How many jobs have been posted: helpers sleep until it changes.
  std::atomic<uint64_t> posted = 0;
  std::atomic<size_t> helping = 0;
  unsigned workers = 0;
  /// Asked once: the system reads a file to tell how many cores it has.
  const unsigned wanted =
      std::min(std::max(1U, std::thread::hardware_concurrency()), kMostThreadsSideBySide) - 1;
};

}  // namespace

namespace side_by_side {

void Run(size_t count, Call call, const void* work) {
  if (count == 0) {
    return;
  }
  Job job{count, call, work};
  if (count == 1 || !Crew::Shared().Run(job)) {
    job.WorkThrough();
  }
  if (job.failure) {
    std::rethrow_exception(job.failure);
  }
}

}  // namespace side_by_side
