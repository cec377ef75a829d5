#pragma once

#include <string_view>

#include "bake/tree/job.h"

namespace bake {

/// How the source files with one ending are turned into what the game reads.
struct Baker {
  std::string_view sourceEnding;
  std::string_view outputEnding;
  /// Null for files that are only included by others, and so have no output.
  void (*bake)(Job& job);
};

/// The baker for a file name. Files that nothing else claims are copied.
const Baker& BakerFor(std::string_view fileName);

}  // namespace bake
