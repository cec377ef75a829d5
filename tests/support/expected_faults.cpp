/*
 * Routes engine faults either to the living ExpectedFaults or to a test failure. FailTestsOnOthers
 * adds the listener, and the constructor and destructor only switch the collector that it looks up
 * at each fault.
 */
#include "support/expected_faults.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/text.h"

namespace {

ExpectedFaults* collector = nullptr;

}  // namespace

void ExpectedFaults::FailTestsOnOthers() {
  Faults::Reported().Add([](std::string_view where, std::string_view what) {
    const std::string text = Format("{0}: {1}", where, what);
    if (collector) {
      collector->texts.push_back(text);
    } else {
      ADD_FAILURE() << "Engine fault in " << text;
    }
  });
}

ExpectedFaults::ExpectedFaults() {
  collector = this;
}

ExpectedFaults::~ExpectedFaults() {
  collector = nullptr;
}
