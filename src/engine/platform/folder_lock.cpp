#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/platform_error.h"

FolderLock::FolderLock(const std::string& folder)
    : descriptor(open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  if (descriptor < 0) {
    throw PlatformError("cannot use the data folder " + folder + ": " + std::strerror(errno));
  }
  // Any other failure is a file system without locks, which is no reason to refuse the only game.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw PlatformError("the game is already running with the data folder " + folder);
  }
}

FolderLock::~FolderLock() {
  close(descriptor);
}
