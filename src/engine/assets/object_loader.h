#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/object_json.h"
#include "engine/core/ref.h"

class Component;

/// Turns the JSON of a template or scene into objects. They come out dormant: no hook has run.
class ObjectLoader {
 public:
  static void SetModelReader(ModelReader reader);

  explicit ObjectLoader(Problems& report) : problems(report) {}

  /// Makes the objects and components of content/templates/NAME.json.
  Ref<SceneObject> BuildTemplate(const std::string& name);
  /// Makes those of content/scenes/NAME.json, and gives its top objects in authored order.
  std::vector<Ref<SceneObject>> BuildScene(const std::string& name);
  /// Makes those of a model, as a template that has nothing else would. Throws ContentError.
  Ref<SceneObject> BuildModel(const std::string& name);
  /// Fills in the fields of what was built. A step of its own, as templates may refer to each other.
  void ReadFields();

 private:
  struct UnreadComponent {
    Ref<Component> component;
    Json fields;
    std::string place;
  };

  Json Expand(const std::string& path);
  Ref<SceneObject> Build(const std::string& key, const Json& json, Ref<SceneObject> parent);
  std::vector<Ref<SceneObject>> BuildChildren(const Json& json, Ref<SceneObject> parent);
  void ReadProperties(SceneObject& object, const Json& json);
  void BuildComponent(SceneObject& object, const std::string& key, Json json);

  Problems& problems;
  std::string file;
  std::vector<SceneObject*> roots;
  std::vector<UnreadComponent> unread;
};

/// The place that faults in content are reported under.
inline constexpr std::string_view kContentFault = "the content";

void ReportAsFaults(const Problems& problems);
