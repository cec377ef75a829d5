/*
 * Either hands the tests over to child processes or, in such a child, sets up the content and runs
 * them here.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/platform/files.h"
#include "support/expected_faults.h"
#include "support/fake_java_host.h"
#include "support/tests_apart.h"

int main(int argc, char** argv) {
  // Copied before InitGoogleMock, which removes the flags it knows from argv; the children need
  // them too.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (!TestsApart::RunsInProcess(arguments)) {
    return TestsApart::Run(arguments);
  }
  ContentFiles::AddRoot(Files::ProgramFolder() + "/content");
  ContentFiles::AddRoot(Files::ProgramFolder() + "/test-content");
  ExpectedFaults::FailTestsOnOthers();
  FakeJavaHost::Get();
  return RUN_ALL_TESTS();
}
