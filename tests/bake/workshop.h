#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/tree/job.h"
#include "bake/tree/tree_baker.h"

namespace bake {

/// A temporary source tree and its baked output.
class Workshop : public testing::Test {
 protected:
  ~Workshop() override { std::filesystem::remove_all(folder); }

  std::filesystem::path Source(const std::string& name) const { return folder / "source" / name; }
  std::filesystem::path Output(const std::string& name) const { return folder / "output" / name; }

  void Put(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(Source(name).parent_path());
    WriteFile(Source(name), text);
  }

  /// Bakes the tree, which must be sound, and returns what was made.
  std::vector<std::string> Bake() const {
    const TreeReport report = BakeTree(Source(""), Output(""));
    EXPECT_THAT(report.errors, testing::IsEmpty());
    return report.baked;
  }

 private:
  std::filesystem::path folder = testing::TempDir() + "brewlets-bake-" + std::to_string(getpid());
};

}  // namespace bake
