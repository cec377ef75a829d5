/*
 * Reads and writes whole files as bytes, throwing on failure, and collects a job's inputs as its
 * baker reads them.
 */
#include "bake/tree/job.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string Job::Read(const std::filesystem::path& file) {
  // Each path is listed once, in the order of first reading, so the source stays in front.
  if (std::find(inputs.begin(), inputs.end(), file) == inputs.end()) {
    inputs.push_back(file);
  }
  return ReadFile(file);
}

void Job::Write(std::string_view bytes) const {
  WriteFile(output, bytes);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    throw std::runtime_error("cannot read " + file.string());
  }
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches a late failure such as a full
  // disk.
  stream.close();
  if (!stream) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace bake
