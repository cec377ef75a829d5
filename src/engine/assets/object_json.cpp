#include "engine/assets/object_json.h"

#include <deque>
#include <unordered_map>

#include "engine/assets/content_files.h"
#include "engine/assets/resource.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace {

/// The "children" object that holds a child of this name, at the least depth; null when none does.
Json* FindFamily(Json& object, const std::string& name) {
  for (std::deque<Json*> queue = {&object}; !queue.empty(); queue.pop_front()) {
    if (!queue.front()->Has("children")) {
      continue;
    }
    Json& family = queue.front()->Member("children");
    if (family.Has(name)) {
      return &family;
    }
    for (const JsonMember& child : family.Members()) {
      queue.push_back(&family.Member(child.name));
    }
  }
  return nullptr;
}

/// Works bases and models into authored objects.
class Expander {
 public:
  explicit Expander(const ModelReader& modelReader) : readModel(modelReader) {}

  Json ExpandFile(const std::string& path) {
    if (Contains(openFiles, path)) {
      throw ContentError(path + ": is its own base");
    }
    const Json authored = ContentFiles::ReadJson(path);
    openFiles.push_back(path);
    Json object = Json::MakeObject();
    try {
      Apply(object, authored);
    } catch (const ContentError& error) {
      throw ContentError(path + ": " + error.what());
    }
    openFiles.pop_back();
    return object;
  }

 private:
  /// Lays authored JSON over an object that is already expanded.
  void Apply(Json& object, const Json& authored) {
    if (!authored.IsObject()) {
      throw ContentError("expected an object, not " + authored.Dump());
    }
    if (authored.Has("base")) {
      Json base = Base(authored["base"].AsText());
      base.Remove("name");
      MergeJson(object, base);
    }
    if (authored.Has("model")) {
      if (!readModel) {
        throw ContentError("models cannot be read");
      }
      MergeJson(object, readModel(authored["model"]));
    }
    for (const JsonMember& member : authored.Members()) {
      if (member.name == "children") {
        ApplyChildren(object, member.value);
      } else if (member.name != "base" && member.name != "model") {
        MergeJson(object.Member(member.name), member.value);
      }
    }
  }

  void ApplyChildren(Json& object, const Json& children) {
    if (!children.IsObject()) {
      throw ContentError("\"children\" must be an object, by name");
    }
    for (const JsonMember& child : children.Members()) {
      const std::vector<std::string> path = Split(child.name, '/');
      Json& family = FamilyAt(object, path);
      if (child.value.IsNull()) {
        family.Remove(path.back());
        continue;
      }
      if (!family.Has(path.back())) {
        family.Set(path.back(), Json::MakeObject());
      }
      Apply(family.Member(path.back()), child.value);
    }
  }

  /// The "children" object in which the last name of the path belongs. The first name of a longer
  /// path may lie at any depth.
  static Json& FamilyAt(Json& object, const std::vector<std::string>& path) {
    Json* family = path.size() == 1 ? &object.Member("children") : FindFamily(object, path.front());
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (!family || !family->Has(path[i])) {
        throw ContentError(Format("\"{0}\": there is no \"{1}\"", Join(path, "/"), path[i]));
      }
      family = &family->Member(path[i]).Member("children");
    }
    return *family;
  }

  Json Base(const std::string& name) {
    // A handful of bases lie under most templates, so each is expanded once. It is kept as text: as objects,
    // the bases would hold 5 MB for good, where the text is a tenth of that, and reading it back costs about
    // 30 ms over all the templates that a start builds.
    static std::unordered_map<std::string, std::string> expanded;
    if (const auto found = expanded.find(name); found != expanded.end()) {
      return Json::Parse(found->second).value();
    }
    Json base = ExpandFile("templates/" + name + ".json");
    expanded.emplace(name, base.Dump());
    return base;
  }

  const ModelReader& readModel;
  std::vector<std::string> openFiles;
};

}  // namespace

Json ExpandObjectFile(const std::string& path, const ModelReader& readModel) {
  return Expander(readModel).ExpandFile(path);
}
