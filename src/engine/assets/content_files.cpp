/*
 * Finds content files in an ordered list of roots, where the first root that has a path hides the
 * others, and reads them as bytes or JSON. Exists and ReadBytes both go through Locate, while List
 * walks every root. Each file in a chain of bases is located separately, so a file and its base
 * may come from different roots.
 */
#include "engine/assets/content_files.h"

#include <filesystem>
#include <set>

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace fs = std::filesystem;

namespace {

/// In search order.
std::vector<fs::path> roots;

/// Empty when there is no such file.
fs::path Locate(const std::string& path) {
  // Names can come from a save, and must not lead out of the content.
  if (path.starts_with('/') || Contains(path, "..")) {
    // An absolute path would replace the root in root / path. Two dots are refused anywhere, even
    // in a name such as "a..b".
    return {};
  }
  for (const fs::path& root : roots) {
    // With an error code, a root that cannot be read counts as not having the file, and the search
    // goes on.
    if (std::error_code error; fs::is_regular_file(root / path, error)) {
      return root / path;
    }
  }
  return {};
}

Json ReadOverBases(const std::string& folder, const std::string& name, std::vector<std::string>& chain) {
  const std::string path = folder + "/" + name + ".json";
  // `chain` holds the names read so far. If A has base B and B has base A, the third call finds A
  // in it and throws instead of recursing forever.
  if (Contains(chain, name)) {
    throw ContentError(path + ": is its own base");
  }
  chain.push_back(name);
  Json json = ContentFiles::ReadJson(path);
  if (!json.Has("base")) {
    return json;
  }
  Json merged = ReadOverBases(folder, json["base"].AsText(), chain);
  // Removed so that the merged result has no "base", which is not one of the fields to be read.
  json.Remove("base");
  MergeJson(merged, json);
  return merged;
}

}  // namespace

void ContentFiles::AddRoot(const std::string& folder) {
  roots.insert(roots.begin(), folder);
}

bool ContentFiles::Exists(const std::string& path) {
  return !Locate(path).empty();
}

std::vector<std::string> ContentFiles::List(const std::string& folder, std::string_view extension) {
  // The set sorts the names and lists a file that several roots have just once.
  std::set<std::string> names;
  for (const fs::path& root : roots) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
      const std::string name = entry.path().lexically_relative(root / folder).generic_string();
      if (entry.is_regular_file() && name.ends_with(extension)) {
        names.insert(name.substr(0, name.size() - extension.size()));
      }
    }
  }
  return {names.begin(), names.end()};
}

std::string ContentFiles::ReadBytes(const std::string& path) {
  std::optional<std::string> bytes = Files::Read(Locate(path));
  if (!bytes) {
    throw ContentError(path + ": no such file");
  }
  return std::move(*bytes);
}

Json ContentFiles::ReadJson(const std::string& path) {
  std::string error;
  std::optional<Json> json = Json::ParseAuthored(ReadBytes(path), &error);
  if (!json) {
    throw ContentError(path + ": " + error);
  }
  return std::move(*json);
}

Json ContentFiles::ReadWithBase(const std::string& folder, const std::string& name) {
  std::vector<std::string> chain;
  return ReadOverBases(folder, name, chain);
}

void ContentFiles::ReadFields(const Fields& fields, const Json& json, const std::string& path) {
  Problems problems;
  const Problems::Scope scope(problems, path + ": ");
  FieldReader reader(problems, FieldReader::Source::Content);
  fields.Read(json, reader);
  if (!problems.IsEmpty()) {
    // Thrown only after all fields were tried, so one error lists every problem, and the fields
    // that could be read stay filled.
    throw ContentError(Join(problems.Lines(), "\n"));
  }
}

void MergeJson(Json& base, const Json& changes) {
  // {"a": 1, "b": {"c": 2, "d": 3}} with changes {"b": {"c": 5}} becomes {"a": 1, "b": {"c": 5,
  // "d": 3}}. An array is replaced whole, and a null replaces too.
  if (!base.IsObject() || !changes.IsObject()) {
    base = changes;
    return;
  }
  for (const JsonMember& member : changes.Members()) {
    MergeJson(base.Member(member.name), member.value);
  }
}
