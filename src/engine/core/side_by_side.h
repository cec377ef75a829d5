#pragma once

#include <cstddef>

/// The most threads that work side by side at once: enough to keep a few hundred small jobs short.
constexpr unsigned kMostThreadsSideBySide = 8;

namespace side_by_side {

using Call = void (*)(const void* work, size_t index);

/// Runs `call(work, index)` for each index below `count` on the calling thread and the shared crew.
void Run(size_t count, Call call, const void* work);

}  // namespace side_by_side

/// Runs `work(index)` for each index below `count`, spread over threads, and returns once all are done. The
/// calling thread works too, and a crew of threads kept for the program's life takes indices as it wakes, so
/// that a job of a fraction of a millisecond still gains. It rethrows what the first index that failed threw.
/// The work must be safe to run on several threads at once. A run from within a run, or from another thread
/// while one is going, works through its indices alone on its own thread.
template <class Work>
void RunSideBySide(size_t count, const Work& work) {
  side_by_side::Run(
      count, [](const void* what, size_t index) { (*static_cast<const Work*>(what))(index); }, &work);
}
