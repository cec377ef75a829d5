/*
 * Keeps a text file with the baker's own stamp on the first line and then one line for each
 * output: its quoted name, followed by pairs of input path and stamp. The constructor loads it,
 * IsFresh compares the stored stamps with the files as they are now, and Record takes new stamps.
 * Nothing reaches the disk until Save.
 */
#include "bake/tree/manifest.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "bake/tree/job.h"

namespace bake {
namespace {

// The stamp must hold no spaces, because the constructor reads it back as one word.
std::string StampOf(const std::filesystem::path& file) {
  std::error_code missing;
  const auto time = std::filesystem::last_write_time(file, missing).time_since_epoch().count();
  const auto size = std::filesystem::file_size(file, missing);
  return missing ? "missing" : std::to_string(time) + "/" + std::to_string(size);
}

// By content, so that linking the same baker again does not bake everything again.
std::string StampOfTool() {
  return std::to_string(std::hash<std::string>()(ReadFile("/proc/self/exe")));
}

}  // namespace

Manifest::Manifest(std::filesystem::path path) : file(std::move(path)), toolStamp(StampOfTool()) {
  std::ifstream stream(file);
  std::string writer;
  std::getline(stream, writer);
  for (std::string line; std::getline(stream, line);) {
    std::istringstream words(line);
    std::string output;
    if (!(words >> std::quoted(output))) {
      continue;
    }
    std::vector<Input>& inputs = entries[output];
    // If another baker wrote the file, the inputs are left out but the output keeps its entry. So
    // it is baked again, yet Outputs still lists it for removal when its source is gone.
    for (Input input; writer == toolStamp && words >> input.file >> input.stamp;) {
      inputs.push_back(input);
    }
  }
}

bool Manifest::IsFresh(const std::string& output, const std::filesystem::path& source) const {
  const auto entry = entries.find(output);
  // The source is compared too, since "a.png" may have come from "a.svg" before and be a plain
  // copy now.
  if (entry == entries.end() || entry->second.empty() || entry->second.front().file != source) {
    return false;
  }
  return std::ranges::all_of(entry->second,
                             [](const Input& input) { return StampOf(input.file) == input.stamp; });
}

void Manifest::Record(const std::string& output, const std::vector<std::filesystem::path>& inputs) {
  std::vector<Input>& entry = entries[output];
  entry.clear();
  for (const std::filesystem::path& input : inputs) {
    entry.push_back({input, StampOf(input)});
  }
}

std::vector<std::string> Manifest::Outputs() const {
  std::vector<std::string> outputs;
  for (const auto& [output, inputs] : entries) {
    outputs.push_back(output);
  }
  return outputs;
}

void Manifest::Save() const {
  std::ostringstream text;
  text << toolStamp << '\n';
  for (const auto& [output, inputs] : entries) {
    text << std::quoted(output);
    for (const Input& input : inputs) {
      // Streaming a path puts it in quotes, so spaces in it survive the reading back.
      text << ' ' << input.file << ' ' << input.stamp;
    }
    text << '\n';
  }
  WriteFile(file, text.str());
}

}  // namespace bake
