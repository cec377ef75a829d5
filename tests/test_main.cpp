#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "support/expected_faults.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  ContentFiles::AddRoot(BREWLETS_BUILD_DIR "/content");
  ContentFiles::AddRoot(BREWLETS_BUILD_DIR "/test-content");
  ExpectedFaults::FailTestsOnOthers();
  return RUN_ALL_TESTS();
}
