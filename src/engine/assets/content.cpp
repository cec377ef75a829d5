/*
 * Loads templates and assets by name and keeps them in maps local to each function, so a second
 * call for a name gives the same object. A name without a file gives null and is not remembered.
 * Text keeps nothing and reads its file on each call.
 */
#include "engine/assets/content.h"

#include <unordered_map>

#include "engine/assets/content_files.h"
#include "engine/assets/object_loader.h"

namespace {

std::unique_ptr<Asset> MakeAsset(const std::string& type, const std::string& path) {
  const ObjectFactory factory = TypeRegistry::Find(type);
  std::unique_ptr<Object> object = factory ? factory() : nullptr;
  // The cast of a null pointer is null too, so an unknown type and a type that is no asset end in
  // the same error.
  if (!dynamic_cast<Asset*>(object.get())) {
    throw ContentError(path + ": \"" + type + "\" is no type of asset");
  }
  return std::unique_ptr<Asset>(static_cast<Asset*>(object.release()));
}

}  // namespace

Ref<SceneObject> Content::Template(const std::string& name) {
  static std::unordered_map<std::string, Ref<SceneObject>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) {
    return found->second;
  }
  if (!ContentFiles::Exists("templates/" + name + ".json")) {
    return nullptr;
  }
  Problems problems;
  ObjectLoader loader(problems);
  const Ref<SceneObject> object = loader.BuildTemplate(name);
  // Stored before its fields are read, so that a field that refers back to this template finds it
  // here instead of building it again without end.
  loaded[name] = object;
  loader.ReadFields();
  ReportAsFaults(problems);
  return object;
}

Ref<Asset> Content::LoadAsset(const std::string& name) {
  // Never freed: at exit, the systems that an asset's resources belong to may be gone before it.
  static auto& loaded = *new std::unordered_map<std::string, std::unique_ptr<Asset>>;
  if (const auto found = loaded.find(name); found != loaded.end()) {
    return found->second.get();
  }
  const std::string path = "assets/" + name + ".json";
  if (!ContentFiles::Exists(path)) {
    return nullptr;
  }
  // The entry is made before the read. If the file cannot be parsed it stays null, and later calls
  // return that null without another try; if only its fields fail, the asset stays with what was
  // read.
  std::unique_ptr<Asset>& asset = loaded[name];
  RunGuarded(kContentFault, [&] {
    Json json = ContentFiles::ReadWithBase("assets", name);
    asset = MakeAsset(json["type"].AsText(), path);
    // "items/Sword" gives "Sword"; with no slash, npos + 1 is 0 and the whole name is kept.
    asset->name = name.substr(name.rfind('/') + 1);
    json.Remove("type");
    ContentFiles::ReadFields(Fields::Of(*asset), json, path);
  });
  return asset.get();
}

std::optional<std::string> Content::Text(const std::string& name) {
  for (const char* extension : {".txt", ".json"}) {
    if (const std::string path = "text/" + name + extension; ContentFiles::Exists(path)) {
      return ContentFiles::ReadBytes(path);
    }
  }
  return std::nullopt;
}

std::vector<std::string> Content::TemplateNames(const std::string& folder) {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  std::vector<std::string> names =
      ContentFiles::List(folder.empty() ? "templates" : "templates/" + folder, ".json");
  for (std::string& name : names) {
    name.insert(0, prefix);
  }
  return names;
}
