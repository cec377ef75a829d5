#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/platform/files.h"
#include "support/expected_faults.h"
#include "support/fake_java_host.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  ContentFiles::AddRoot(Files::ProgramFolder() + "/content");
  ContentFiles::AddRoot(Files::ProgramFolder() + "/test-content");
  ExpectedFaults::FailTestsOnOthers();
  FakeJavaHost::Get();
  return RUN_ALL_TESTS();
}
