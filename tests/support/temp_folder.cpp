/*
 * Makes a folder with a unique name and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "brewlets-test-XXXXXX") {
  // Replaces the X's in `path` itself with the name it made.
  if (mkdtemp(path.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), path);
  }
}

TempFolder::~TempFolder() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
