#pragma once

#include <string>

/// Keeps a second game out of a data folder. The system lets go of the lock however the process ends.
class FolderLock {
 public:
  /// Throws `PlatformError` if another game holds the folder.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};
