#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// Remembers between runs which files each output was made from, and in what state they were.
class Manifest {
 public:
  /// Loads `file` if it exists. What another build of the baker wrote counts as out of date.
  explicit Manifest(std::filesystem::path file);

  bool IsFresh(const std::string& output, const std::filesystem::path& source) const;
  /// The first input is the source. An output recorded without inputs is never fresh.
  void Record(const std::string& output, const std::vector<std::filesystem::path>& inputs);
  void Forget(const std::string& output) { entries.erase(output); }
  std::vector<std::string> Outputs() const;
  void Save() const;

 private:
  struct Input {
    std::filesystem::path file;
    std::string stamp;
  };

  std::filesystem::path file;
  std::string toolStamp;
  std::map<std::string, std::vector<Input>> entries;
};

}  // namespace bake
