/*
 * Records each fault in the log and the count before telling listeners, so a listener that throws
 * cannot lose it.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace {

int count = 0;
std::string first;

}  // namespace

void Faults::Report(std::string_view where, std::string_view what) {
  const std::string text = Format("Engine fault in {0}: {1}", where, what);
  if (count++ == 0) {
    first = text;
  }
  LogError(text);
  Reported().Raise(where, what);
}

int Faults::Count() {
  return count;
}

const std::string& Faults::First() {
  return first;
}

Event<std::string_view, std::string_view>& Faults::Reported() {
  // Built on first use, so listeners can be added while other globals are still being constructed.
  static Event<std::string_view, std::string_view> event;
  return event;
}
