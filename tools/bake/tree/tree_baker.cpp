/*
 * Brings an output tree up to date in one pass. BakeTree maps each output to its source, removes
 * outputs that no longer have one, bakes the stale ones in parallel and saves the manifest.
 * Workers touch nothing but their own Task; errors are kept there as text, and the calling thread
 * moves the results into the report and the manifest once the workers are done.
 */
#include "bake/tree/tree_baker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "bake/tree/bakers.h"
#include "bake/tree/manifest.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Task {
  std::string name;
  Job job;
  std::string error;
};

// Makes "out" and "out/" the same path without a slash at the end. BakeTree appends ".manifest" to
// it, which would otherwise land inside the folder.
fs::path Folder(const fs::path& path) {
  return (fs::absolute(path) / "").lexically_normal().parent_path();
}

/// The source of each output, by the output's relative name.
std::map<std::string, fs::path> FindSources(const fs::path& root, TreeReport& report) {
  std::map<std::string, fs::path> sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).generic_string();
    const Baker& baker = BakerFor(name);
    if (!entry.is_regular_file() || !baker.bake || entry.path().filename().string().starts_with('.')) {
      continue;
    }
    // "ui/leaf.svg" becomes "ui/leaf.png".
    std::string output = name.substr(0, name.size() - baker.sourceEnding.size());
    output += baker.outputEnding;
    // The first source found keeps the output; a second one is reported and not baked.
    const auto [other, added] = sources.emplace(output, entry.path());
    if (!added) {
      report.errors.push_back(entry.path().string() + ": " + other->second.string() + " also makes " +
                              output);
    }
  }
  return sources;
}

// Catches the exceptions of the baker here, because one that left a worker thread would end the
// program.
void Run(Task& task) {
  try {
    BakerFor(task.job.source.string()).bake(task.job);
  } catch (const RecipeError& error) {
    task.error = error.what();
    // The fault may lie in an included file, so the source that led to it is added.
    if (!task.error.starts_with(task.job.source.string())) {
      task.error += " (used by " + task.job.source.string() + ")";
    }
  } catch (const std::exception& error) {
    task.error = task.job.source.string() + ": " + error.what();
  }
}

void RunAll(std::vector<Task>& tasks) {
  std::atomic<size_t> next = 0;
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // The threads join when this vector is destroyed, so all tasks are finished on return.
  std::vector<std::jthread> workers;
  while (workers.size() < std::min(cores, tasks.size())) {
    workers.emplace_back([&] {
      for (size_t index = next++; index < tasks.size(); index = next++) {
        Run(tasks[index]);
      }
    });
  }
}

void Record(const Task& task, Manifest& manifest, TreeReport& report) {
  if (!task.error.empty()) {
    report.errors.push_back(task.error);
    // An entry without inputs is never fresh, so a failed output is tried again in the next run.
    manifest.Record(task.name, {});
    return;
  }
  manifest.Record(task.name, task.job.inputs);
  report.baked.push_back(task.name);
  if (!task.job.note.empty()) {
    report.notes.push_back(task.name + ": " + task.job.note);
  }
}

}  // namespace

TreeReport BakeTree(const fs::path& sourceRoot, const fs::path& outputRoot) {
  const fs::path from = Folder(sourceRoot);
  const fs::path to = Folder(outputRoot);
  fs::create_directories(to);
  Manifest manifest(to.string() + ".manifest");
  TreeReport report;
  const std::map<std::string, fs::path> sources = FindSources(from, report);

  // Comes before the baking, so that an old output "a" is out of the way when "a" is now a folder.
  for (const std::string& output : manifest.Outputs()) {
    if (!sources.contains(output)) {
      fs::remove(to / output);
      manifest.Forget(output);
    }
  }

  std::vector<Task> tasks;
  for (const auto& [output, source] : sources) {
    if (!manifest.IsFresh(output, source) || !fs::exists(to / output)) {
      fs::create_directories((to / output).parent_path());
      tasks.push_back({output, {.root = from, .source = source, .output = to / output, .inputs = {source}}});
    }
  }
  RunAll(tasks);
  for (const Task& task : tasks) {
    Record(task, manifest, report);
  }
  manifest.Save();
  return report;
}

}  // namespace bake
