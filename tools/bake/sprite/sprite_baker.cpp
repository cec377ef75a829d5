/*
 * Has the rsvg-convert program draw the job's SVG into its output. Before that it follows the
 * references from file to file, so that the job's inputs hold everything the picture depends on
 * and a missing file is reported by name.
 */
#include "bake/sprite/sprite_baker.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace bake {
namespace {

/// Records the files that an SVG refers to, such as shared gradients and symbols, as inputs.
void ReadWithReferences(Job& job, const std::filesystem::path& file) {
  // Reading records the file before its references are followed, which ends the recursion when two
  // files refer to each other.
  const std::string text = job.Read(file);
  for (const std::string_view opening : {"href=\"", "href='", "url("}) {
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
      at += opening.size();
      // "shapes.svg#leaf" gives "shapes.svg". A bare "#leaf" gives an empty name and is skipped,
      // as are names with a colon, such as "data:" URLs.
      const std::string name = text.substr(at, text.find_first_of("#\"')", at) - at);
      if (name.empty() || name.find(':') != std::string::npos) {
        continue;
      }
      const std::filesystem::path other = (file.parent_path() / name).lexically_normal();
      if (!std::filesystem::is_regular_file(other)) {
        throw RecipeError(file.string() + ": refers to \"" + name + "\", which does not exist");
      }
      if (std::ranges::find(job.inputs, other) == job.inputs.end()) {
        ReadWithReferences(job, other);
      }
    }
  }
}

// True only if the program started and exited with code 0.
bool RunProgram(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

void BakeSprite(Job& job) {
  ReadWithReferences(job, job.source);
  if (!RunProgram({"rsvg-convert", "--output", job.output.string(), job.source.string()})) {
    throw RecipeError(job.source.string() + ": rsvg-convert could not draw it");
  }
}

}  // namespace bake
