#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's data folder, and whole-file reading and writing. A failure is a result, never an exception.
class Files {
 public:
  /// Where saves, icons and the log go; no trailing slash. Throws if it has not been set.
  static const std::string& DataFolder();
  /// Creates the folder if need be. Throws `PlatformError` if it cannot be read.
  static void SetDataFolder(const std::string& folder);
  /// False on a read-only disk, or for a folder that this user may not write to.
  static bool CanWrite(const std::string& folder);
  /// The XDG data folder of the named application. Throws `PlatformError` if the user has no home.
  static std::string DefaultDataFolder(const std::string& application);
  /// The folder of the running program.
  static std::string ProgramFolder();

  static bool Exists(const std::string& path);
  static bool IsFolder(const std::string& path);
  /// Creates the folder and those above it. True if it is there afterwards.
  static bool CreateFolder(const std::string& path);
  /// Removes a file. True if it is gone afterwards.
  static bool Remove(const std::string& path);
  /// Gives a file another name in one step, replacing any file of that name.
  static bool Rename(const std::string& from, const std::string& to);

  /// The file's bytes, or nothing if it is missing or unreadable.
  static std::optional<std::string> Read(const std::string& path);
  /// Replaces the file, in a folder that exists. Whatever happens, even a power cut, the file holds either
  /// all its old bytes or all the new ones. A failure is logged, and said in `failure` if one is given: which
  /// step failed, on which file, and why.
  [[nodiscard]] static bool Write(const std::string& path, std::string_view bytes,
                                  std::string* failure = nullptr);
};
