/*
 * Turns a recipe file into a tree of values in two passes. Expand copies the JSON and replaces
 * each "use" with what it refers to, which may come from other files and have uses of its own.
 * Bind then walks the finished tree and points each value at the palette in force there. Parsed
 * files and palettes stay in the loader, and the values keep pointers into the palettes.
 */
#include "bake/recipe/recipe_loader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

// Uses that lead back to themselves are found only by nesting deeper than this.
constexpr int kDeepestInclude = 24;
// Where the palette of something included is kept: it yields to every palette around its use.
constexpr const char* kDefaults = "(defaults)";

std::string Below(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}

}  // namespace

RecipeLoader::RecipeLoader(Job& job, std::string libraryEnding)
    : job(job), libraryEnding(std::move(libraryEnding)) {}

// Defined here because the header only declares the JSON type, and deleting the parsed files needs
// its full definition.
RecipeLoader::~RecipeLoader() = default;

Value RecipeLoader::Load() {
  Value recipe = Expand(Parse(job.source), job.source, "");
  // Starts from an empty palette, so that every value has one to look in, even if the recipe
  // defines none.
  Bind(recipe, &palettes.emplace_back());
  return recipe;
}

const RecipeLoader::Json& RecipeLoader::Parse(const Path& file) {
  std::unique_ptr<Json>& json = files[file];
  if (!json) {
    try {
      json = std::make_unique<Json>(Json::parse(job.Read(file), nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::exception& error) {
      const std::string message = error.what();
      // Drops the bracketed error code that the JSON library puts before the first space.
      throw RecipeError(file.string() + ": " + message.substr(message.find(' ') + 1));
    }
  }
  return *json;
}

Value RecipeLoader::Expand(const Json& json, const Path& file, const std::string& where) {
  Value value;
  // The place is what errors show, for example "crate.json: shapes[2].color".
  value.place = where.empty() ? file.string() : file.string() + ": " + where;
  if (json.is_object()) {
    value.type = Value::Type::Object;
    return ExpandObject(json, file, where, std::move(value));
  }
  if (json.is_array()) {
    value.type = Value::Type::List;
    for (const Json& item : json) {
      value.children.push_back(Expand(item, file, where + "[" + std::to_string(value.children.size()) + "]"));
    }
  } else if (json.is_string()) {
    value.type = Value::Type::Text;
    value.text = json.get<std::string>();
  } else if (!json.is_null()) {
    value.type = json.is_boolean() ? Value::Type::Flag : Value::Type::Number;
    value.number = json.is_boolean() ? json.get<bool>() : json.get<float>();
  }
  return value;
}

Value RecipeLoader::ExpandObject(const Json& json, const Path& file, const std::string& where, Value object) {
  for (const auto& [key, member] : json.items()) {
    // Definitions at the root of a file are skipped here, and are expanded only when something
    // uses them.
    if (key != "define" || !where.empty()) {
      object.children.push_back(Expand(member, file, Below(where, key)));
      object.children.back().key = key;
    }
  }
  const Value use = Extract(object, "use");
  if (use.type == Value::Type::Null) {
    return object;
  }
  Value merged;
  // Later uses override earlier ones, and the object's own members override them all. The first
  // merge simply fills the empty value.
  for (const Value& name : use.IsList() ? use.children : std::vector<Value>{use}) {
    Merge(merged, Include(name, file));
  }
  Merge(merged, std::move(object));
  return merged;
}

Value RecipeLoader::Include(const Value& use, const Path& from) {
  if (++includeDepth > kDeepestInclude) {
    use.Fail("\"" + use.Text() + "\" uses itself");
  }
  const std::string& name = use.Text();
  Value included;
  // "wood:Plank" is a definition in the nearest library file, "crate.base" is the whole of
  // crate.base.json, and "Plank" is a definition in the same file.
  if (const size_t colon = name.find(':'); colon != std::string::npos) {
    included =
        Definition(use, Locate(use, name.substr(0, colon) + libraryEnding, from), name.substr(colon + 1));
  } else if (name.find('.') != std::string::npos) {
    const Path file = Locate(use, name + ".json", from);
    included = Expand(Parse(file), file, "");
  } else {
    included = Definition(use, from, name);
  }
  included.Expect(Value::Type::Object, "an object");
  Value defaults = Extract(included, kDefaults);
  if (Value palette = Extract(included, "palette"); palette.type != Value::Type::Null) {
    // The included object's own palette goes over the defaults it got from its own uses, and the
    // result stays a set of defaults for whoever uses it.
    Merge(defaults, std::move(palette));
  }
  if (defaults.type != Value::Type::Null) {
    defaults.key = kDefaults;
    included.children.push_back(std::move(defaults));
  }
  --includeDepth;
  return included;
}

Value RecipeLoader::Definition(const Value& use, const Path& file, const std::string& name) {
  const Json& json = Parse(file);
  const bool isLibrary = file.string().ends_with(libraryEnding);
  const Json& definitions = !isLibrary && json.contains("define") ? json["define"] : json;
  if (!definitions.contains(name)) {
    use.Fail(file.filename().string() + " does not define \"" + name + "\"");
  }
  return Expand(definitions[name], file, isLibrary ? name : Below("define", name));
}

RecipeLoader::Path RecipeLoader::Locate(const Value& use, const std::string& name, const Path& from) const {
  for (Path folder = from.parent_path();; folder = folder.parent_path()) {
    if (std::filesystem::exists(folder / name)) {
      // The nearest folder wins. Normalizing the path makes different spellings of it share one
      // entry among the parsed files.
      return (folder / name).lexically_normal();
    }
    // The root of the file system is its own parent, so without the second test a file outside the
    // job's root would make this loop forever.
    if (folder == job.root || folder == folder.parent_path()) {
      use.Fail("there is no " + name + " in this folder or those above it");
    }
  }
}

// Objects merge member by member, and anything else is replaced whole. A null member removes the
// old one, and a list under "+key" is added to the end: 2 old shapes and 1 in "+shapes" make 3.
void RecipeLoader::Merge(Value& base, Value overrides) {
  if (!base.IsObject() || !overrides.IsObject()) {
    base = std::move(overrides);
    return;
  }
  base.place = overrides.place;
  for (Value& member : overrides.children) {
    const bool appends = member.key.starts_with('+') && member.IsList();
    member.key.erase(0, appends ? 1 : 0);
    const auto old = std::ranges::find(base.children, member.key, &Value::key);
    if (old == base.children.end()) {
      base.children.push_back(std::move(member));
    } else if (member.type == Value::Type::Null) {
      base.children.erase(old);
    } else if (appends && old->IsList()) {
      std::ranges::move(member.children, std::back_inserter(old->children));
    } else {
      Merge(*old, std::move(member));
    }
  }
}

Value RecipeLoader::Extract(Value& object, std::string_view key) {
  const auto member = std::ranges::find(object.children, key, &Value::key);
  if (member == object.children.end()) {
    return {};
  }
  Value value = std::move(*member);
  object.children.erase(member);
  return value;
}

void RecipeLoader::Bind(Value& value, const Value::Palette* palette) {
  // Defaults come first and only add names that the surroundings lack; the object's own palette
  // then overrides both.
  for (const bool isDefault : {true, false}) {
    const Value names = Extract(value, isDefault ? kDefaults : "palette");
    if (names.type == Value::Type::Null) {
      continue;
    }
    // The palettes are in a std::list, so this reference and the pointers in the values survive
    // later additions.
    Value::Palette& inner = palettes.emplace_back(*palette);
    for (const Value& entry : names.Members()) {
      if (!isDefault || !inner.contains(entry.key)) {
        inner[entry.key] = entry;
      }
    }
    // Inherited entries are bound again too. If an outer "trim" refers to "gold" and this palette
    // redefines "gold", then "trim" follows the new one in here.
    for (auto& [name, entry] : inner) {
      Bind(entry, &inner);
    }
    palette = &inner;
  }
  value.palette = palette;
  for (Value& child : value.children) {
    Bind(child, palette);
  }
}

}  // namespace bake
