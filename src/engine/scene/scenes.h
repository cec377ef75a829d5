#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

enum class SceneMode { Replace, Additive };

/// A scene that has been asked for. Scenes open at the start of a frame, in the order asked.
struct SceneLoad {
  /// While false, the load stops at progress 0.9, and so do those asked for after it.
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// Loads the scenes in content/scenes, and searches what is loaded.
class Scenes {
 public:
  /// By position in content/scenes.json.
  static std::shared_ptr<SceneLoad> Load(int index, SceneMode mode = SceneMode::Replace);
  static std::shared_ptr<SceneLoad> Load(const std::string& name, SceneMode mode = SceneMode::Replace);
  /// The names in content/scenes.json.
  static std::vector<std::string> Listed();
  /// The last scene that was loaded in place of the others.
  static const std::string& ActiveName();

  /// A snapshot of the top objects, inactive ones included.
  static std::vector<Ref<SceneObject>> Roots();
  /// The first active object of that name or path.
  static Ref<SceneObject> FindObject(std::string_view path);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

  /// In the order of the hierarchy. These walk every object: keep the result.
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return SceneObject::Cast<T>(Collect(&SceneObject::IsA<T>, inactive));
  }

  template <class T>
  static Ref<T> Find(Inactive inactive = Inactive::Skip) {
    const std::vector<Component*> found = Collect(&SceneObject::IsA<T>, inactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }

  /// For the frame loop.
  static void AdvanceLoads();

 private:
  static std::vector<Component*> Collect(SceneObject::ComponentTest test, Inactive inactive);
};
