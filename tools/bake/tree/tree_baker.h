#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// What one pass over a tree did.
struct TreeReport {
  /// The outputs that were made, relative to the output folder.
  std::vector<std::string> baked;
  std::vector<std::string> notes;
  std::vector<std::string> errors;
};

/// Brings `outputRoot` up to date with `sourceRoot`: bakes what changed, on all cores, and removes
/// the outputs whose source is gone. Its memory is a file beside `outputRoot`.
TreeReport BakeTree(const std::filesystem::path& sourceRoot, const std::filesystem::path& outputRoot);

}  // namespace bake
