#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/platform/files.h"
#include "support/expected_faults.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  ContentFiles::AddRoot(Files::ProgramFolder() + "/content");
  ContentFiles::AddRoot(Files::ProgramFolder() + "/test-content");
  ExpectedFaults::FailTestsOnOthers();
  return RUN_ALL_TESTS();
}
