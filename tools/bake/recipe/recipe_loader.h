#pragma once

#include <list>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "bake/recipe/value.h"
#include "bake/tree/job.h"

namespace bake {

/// Loads a job's recipe: parses it, merges in what it `use`s, and gives each value its palette.
class RecipeLoader {
 public:
  /// `libraryEnding` is the ending of the files that "library:Name" refers to.
  RecipeLoader(Job& job, std::string libraryEnding);
  ~RecipeLoader();

  /// The recipe, which must not outlive the loader.
  Value Load();

 private:
  using Json = nlohmann::ordered_json;
  using Path = std::filesystem::path;

  const Json& Parse(const Path& file);
  Value Expand(const Json& json, const Path& file, const std::string& where);
  Value ExpandObject(const Json& json, const Path& file, const std::string& where, Value object);
  Value Include(const Value& use, const Path& from);
  Value Definition(const Value& use, const Path& file, const std::string& name);
  Path Locate(const Value& use, const std::string& name, const Path& from) const;
  static void Merge(Value& base, Value overrides);
  static Value Extract(Value& object, std::string_view key);
  void Bind(Value& value, const Value::Palette* palette);

  Job& job;
  std::string libraryEnding;
  std::map<Path, std::unique_ptr<Json>> files;
  std::list<Value::Palette> palettes;
  int includeDepth = 0;
};

}  // namespace bake
