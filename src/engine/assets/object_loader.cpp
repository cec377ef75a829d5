/*
 * Builds dormant scene objects from template, scene or model JSON in two passes. The first makes
 * an object, sets its properties, attaches its components and goes down into its children, while
 * the components' fields are put aside in unread. ReadFields is the second, and must come after
 * the objects that refer to each other have been built, because it hands the reader the roots
 * gathered so far. Problems with properties and components are reported with the file and object
 * path, and building carries on.
 */
#include "engine/assets/object_loader.h"

#include "engine/scene/life_cycle.h"

namespace {

// One reader serves all loaders. It has to be set before BuildModel, which calls it directly.
ModelReader modelReader;

/// A key may end in "#2" and the like, to tell apart two children or components of one name.
std::string NameInKey(const std::string& key) {
  // "Torch#2" gives "Torch". Without a '#', find gives npos and substr keeps the whole key.
  return key.substr(0, key.find('#'));
}

/// What an object has beside its components and children.
struct Properties {
  std::string name;
  std::string tag;
  std::string layer;
  bool active = true;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3(1);
  /// For the content check, which passes such a template over.
  bool onlyABase = false;

  void Describe(Fields& fields) {
    fields.Value("name", name);
    fields.Value("tag", tag);
    fields.Value("layer", layer);
    fields.Value("active", active);
    fields.Value("position", position);
    fields.Value("rotation", rotation);
    fields.Value("scale", scale);
    fields.Value("onlyABase", onlyABase);
  }
};

/// What an object's JSON says of the object itself: all but its components and children.
Json OwnMembers(const Json& json) {
  // A content read reports names it does not know, and Properties lists neither "components" nor
  // "children", so both are left out here.
  Json own;
  for (const JsonMember& member : json.Members()) {
    if (member.name != "components" && member.name != "children") {
      own.Set(member.name, member.value);
    }
  }
  return own;
}

/// The layer of that name, or with no name the parent's. An unknown name is reported, and gives layer 0.
int LayerFor(const SceneObject& object, const std::string& name, Problems& problems) {
  // The parent's layer must be settled by now. Build sees to that by reading an object's
  // properties before it builds the children.
  if (name.empty()) {
    return object.Parent() ? object.Parent()->Layer() : 0;
  }
  const int layer = Layers::IndexOf(name);
  if (layer < 0) {
    problems.Report("layers.json has no layer \"" + name + "\"");
  }
  return std::max(layer, 0);
}

}  // namespace

void ObjectLoader::SetModelReader(ModelReader reader) {
  modelReader = std::move(reader);
}

Json ObjectLoader::Expand(const std::string& path) {
  file = path;
  try {
    return ExpandObjectFile(path, modelReader);
  } catch (const ContentError& error) {
    problems.Report(error.what());
    return {};
  }
}

Ref<SceneObject> ObjectLoader::BuildTemplate(const std::string& name) {
  Json json = Expand("templates/" + name + ".json");
  // "enemies/Bat" makes an object called "Bat". With no slash, npos + 1 wraps to 0 and the whole
  // name is kept.
  const Ref<SceneObject> object = Build(name.substr(name.rfind('/') + 1), json, nullptr);
  roots.push_back(object.Pointer());
  return object;
}

Ref<SceneObject> ObjectLoader::BuildModel(const std::string& name) {
  file = name;
  const Ref<SceneObject> object = Build(name.substr(name.rfind('/') + 1), modelReader(name), nullptr);
  roots.push_back(object.Pointer());
  return object;
}

std::vector<Ref<SceneObject>> ObjectLoader::BuildScene(const std::string& name) {
  Json json = Expand("scenes/" + name + ".json");
  for (const JsonMember& member : json.Members()) {
    if (member.name != "children") {
      problems.Report(file + ": a scene has \"children\" only, not \"" + member.name + "\"");
    }
  }
  const std::vector<Ref<SceneObject>> objects = BuildChildren(json, nullptr);
  for (const Ref<SceneObject>& object : objects) {
    roots.push_back(object.Pointer());
  }
  return objects;
}

Ref<SceneObject> ObjectLoader::Build(const std::string& key, const Json& json, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = LifeCycle::CreateDormant(NameInKey(key), parent);
  ReadProperties(*object, json);
  for (const JsonMember& component : json["components"].Members()) {
    if (!component.value.IsNull()) {
      BuildComponent(*object, component.name, component.value);
    }
  }
  BuildChildren(json, object);
  return object;
}

std::vector<Ref<SceneObject>> ObjectLoader::BuildChildren(const Json& json, Ref<SceneObject> parent) {
  std::vector<Ref<SceneObject>> children;
  for (const JsonMember& child : json["children"].Members()) {
    children.push_back(Build(child.name, child.value, parent));
  }
  return children;
}

void ObjectLoader::ReadProperties(SceneObject& object, const Json& json) {
  // The path is taken before SetName, so these reports show the name from the key even if the JSON
  // gives another.
  const Problems::Scope scope(problems, file + ": " + object.Path());
  // The name from the key stands unless the JSON has a "name".
  Properties properties{.name = object.Name()};
  FieldReader reader(problems, FieldReader::Source::Content);
  Fields::Of(properties).Read(OwnMembers(json), reader);
  if (json.Has("components") && !json["components"].IsObject()) {
    problems.Report("\"components\" must be an object, by type");
  }
  object.SetLayer(LayerFor(object, properties.layer, problems));
  object.SetName(properties.name);
  object.SetTag(properties.tag);
  object.SetActive(properties.active);
  object.SetLocalPosition(properties.position);
  object.SetLocalRotation(properties.rotation);
  object.SetLocalScale(properties.scale);
}

void ObjectLoader::BuildComponent(SceneObject& object, const std::string& key, Json json) {
  const std::string place = file + ": " + object.Path() + " " + key;
  const ObjectFactory factory = TypeRegistry::Find(NameInKey(key));
  Component* component = factory ? LifeCycle::Attach(object, factory) : nullptr;
  if (!component) {
    problems.Report(place + ": no such type of component");
    return;
  }
  // This is set on the component at once and taken out, so that it does not reach the later read
  // of the fields. A value that is not a bool stays in and goes through that read.
  if (json["enabled"].IsBool()) {
    component->SetEnabled(json["enabled"].AsBool());
    json.Remove("enabled");
  }
  unread.push_back({component, std::move(json), place});
}

void ObjectLoader::ReadFields() {
  FieldReader reader(problems, FieldReader::Source::Content);
  reader.SetRoots(roots);
  // The list is emptied before the reads, so a second call handles only components built since.
  // The roots are kept, so earlier objects are still among them.
  for (const UnreadComponent& entry : std::exchange(unread, {})) {
    const Problems::Scope scope(problems, entry.place);
    reader.SetOrigin(entry.component->Owner().Pointer());
    // A fault costs only the rest of this component's fields; the other components are still read.
    try {
      Fields::Of(*entry.component).Read(entry.fields, reader);
    } catch (const EngineFault& error) {
      problems.Report(error.what());
    }
  }
}

void ReportAsFaults(const Problems& problems) {
  for (const std::string& line : problems.Lines()) {
    Faults::Report(kContentFault, line);
  }
}
