#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in what was authored. Its message starts with the file and the place in it.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The making of one output file from one source file.
struct Job {
  /// The top of the source tree.
  std::filesystem::path root;
  std::filesystem::path source;
  std::filesystem::path output;
  /// Every file that the output was made from; a change in any of them bakes it again.
  std::vector<std::filesystem::path> inputs;
  /// What the baker wants the author to know, such as a triangle count.
  std::string note;

  /// Reads a whole file and records it as an input.
  std::string Read(const std::filesystem::path& file);
  void Write(std::string_view bytes) const;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
