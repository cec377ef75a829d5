/*
 * Reads and writes whole files through POSIX calls, and keeps the process-wide data folder, which
 * has to be set before it is asked for. A write passes through a temporary file: the bytes are
 * synced, the file is renamed over its target, and then the folder is synced. That order is what
 * leaves the old or the new content whole. Failure reasons travel in `errno`, so nothing may
 * disturb it between the failing call and the message.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/platform_error.h"

namespace fs = std::filesystem;

namespace {

std::string dataFolder;

/// An open file. Closing it leaves `errno` as the call that failed set it.
class Descriptor {
 public:
  // The descriptor is not inherited by programs that the game starts. The mode matters only when
  // `O_CREAT` makes the file, and the user's umask narrows it.
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (IsOpen()) {
      // `Write` reads `errno` after `WriteAndSync` has returned, and so after this destructor has
      // run; `close` could have changed it by then.
      const int error = errno;
      close(number);
      errno = error;
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) {
    return false;
  }
  // A single call may take only some of the bytes: if 4 of 10 are written, the next round offers
  // the other 6. Calls interrupted by a signal are repeated.
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
    if (written < 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  // Without the sync, the rename could reach the disk before the bytes do. Write errors that the
  // system held back can also show up here.
  return fsync(file.Number()) == 0;
}

/// Makes a rename last. Some file systems cannot sync a folder; the file is whole all the same.
void SyncFolderOf(const std::string& path) {
  // The added dot makes a bare file name work: its parent path is empty, which gives "." for the
  // current folder, while "/a/b" gives "/a/.".
  const Descriptor folder(fs::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) {
    fsync(folder.Number());
  }
}

/// The XDG rules say to ignore a variable that is not an absolute path.
std::optional<std::string> FolderFromVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

const std::string& Files::DataFolder() {
  if (dataFolder.empty()) {
    throw std::logic_error("The data folder has not been set");
  }
  return dataFolder;
}

void Files::SetDataFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // Listing a folder takes the read right, and reaching the files in it the execute right. The
  // write right is not demanded here; `CanWrite` tests it separately.
  if (!error && access(folder.c_str(), R_OK | X_OK) != 0) {
    error.assign(errno, std::generic_category());
  }
  if (error) {
    throw PlatformError("cannot use the data folder " + folder + ": " + error.message());
  }
  // The stored path is absolute and free of symbolic links, so a later change of the working
  // directory does not affect it.
  dataFolder = fs::canonical(folder);
}

bool Files::CanWrite(const std::string& folder) {
  return access(folder.c_str(), W_OK) == 0;
}

std::string Files::DefaultDataFolder(const std::string& application) {
  if (const auto dataHome = FolderFromVariable("XDG_DATA_HOME")) {
    return *dataHome + "/" + application;
  }
  if (const auto home = FolderFromVariable("HOME")) {
    return *home + "/.local/share/" + application;
  }
  throw PlatformError("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

std::string Files::ProgramFolder() {
  std::error_code ignored;
  // If the link cannot be read, the path is empty and so is the result.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool Files::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool Files::IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool Files::CreateFolder(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  // Looking afterwards makes a folder that already existed a success, and a plain file of that
  // name a failure.
  return IsFolder(path);
}

bool Files::Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Files::Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) {
    return std::nullopt;
  }
  std::string bytes;
  // The size only saves reallocations. System files may report one that does not match their
  // content, so the loop below reads until the end instead of trusting it.
  if (struct stat status{}; fstat(file.Number(), &status) == 0) {
    bytes.reserve(status.st_size);
  }
  char block[1 << 16];
  // Zero means the end of the file and stops the loop; an error is negative, so it enters the body
  // and discards what was read so far.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), block, sizeof block))) {
    if (count < 0) {
      return std::nullopt;
    }
    bytes.append(block, count);
  }
  return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes, std::string* failure) {
  // The bytes go to a file of their own, which then takes the place of the old one in a single step.
  const std::string temporary = path + ".tmp";
  std::string step;
  if (!WriteAndSync(temporary, bytes)) {
    step = "write " + temporary;
  } else if (!Rename(temporary, path)) {
    step = "rename " + temporary + " to " + path;
  }
  if (!step.empty()) {
    // The reason is fetched before `Remove`, whose own `unlink` may overwrite `errno`.
    const std::string reason = std::strerror(errno);
    Remove(temporary);
    LogError("Cannot " + step + ": " + reason);
    if (failure) {
      *failure = "cannot " + step + ": " + reason;
    }
    return false;
  }
  SyncFolderOf(path);
  return true;
}
