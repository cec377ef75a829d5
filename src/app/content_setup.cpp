/*
 * Adds the game's own content folder as the first root, then the extra roots in the order given,
 * and registers the game's types last.
 */
#include "app/content_setup.h"

#include "app/game_types.h"
#include "engine/assets/content_files.h"
#include "engine/platform/files.h"
#include "engine/platform/platform_error.h"

namespace {

std::string FindContentFolder() {
  const std::string programFolder = Files::ProgramFolder();
  // The first folder that exists wins, so content beside the program is preferred to an installed
  // copy.
  for (const char* place : {"/content", "/../share/brewlets/content"}) {
    if (Files::IsFolder(programFolder + place)) {
      return programFolder + place;
    }
  }
  throw PlatformError("the game's content is missing from " + programFolder);
}

}  // namespace

void SetUpContent(const std::vector<std::string>& extraRoots) {
  ContentFiles::AddRoot(FindContentFolder());
  for (const std::string& root : extraRoots) {
    ContentFiles::AddRoot(root);
  }
  RegisterGameTypes();
}
