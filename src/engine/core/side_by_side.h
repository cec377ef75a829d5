#pragma once

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

/// The most threads that work side by side at once: enough to keep a few hundred small jobs short.
constexpr unsigned kMostThreadsSideBySide = 8;

/// Runs `work(index)` for each index below `count`, spread over threads, and returns once all are done. It
/// rethrows what the first share that failed threw. The work must be safe to run on several threads at once.
template <class Work>
void RunSideBySide(size_t count, const Work& work) {
  if (count == 0) {
    return;
  }
  const size_t threadCount =
      std::min<size_t>({count, std::max(1U, std::thread::hardware_concurrency()), kMostThreadsSideBySide});
  std::vector<std::exception_ptr> failures(threadCount);
  const auto runShare = [&](size_t share) {
    try {
      for (size_t index = share; index < count; index += threadCount) {
        work(index);
      }
    } catch (...) {
      failures[share] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    // This thread takes the first share itself.
    size_t started = 1;
    try {
      for (; started < threadCount; ++started) {
        threads.emplace_back(runShare, started);
      }
    } catch (const std::system_error&) {
      // Where the system gives no more threads, this one takes the shares that are left.
    }
    runShare(0);
    for (size_t share = started; share < threadCount; ++share) {
      runShare(share);
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
}
