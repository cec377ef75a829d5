#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Common operations on an object's pose and children.
class TransformExtensions {
 public:
  using ChildAction = std::function<void(Ref<SceneObject>)>;

  static void ResetLocal(Ref<SceneObject> object, Vec3 pos = Vec3(0));
  /// Puts it at the world's origin, unturned, with a world scale of one.
  static void ResetWorld(Ref<SceneObject> object);
  /// Gives it the pose that lies `time` (0..1) of the way between two others.
  static void Lerp(Ref<SceneObject> object, Ref<SceneObject> fromTr, Ref<SceneObject> toTr, float time,
                   bool scale = false);

  // All of these visit an object's children first, and then the descendants of each child in turn.
  static std::vector<Ref<SceneObject>> GetAllChildren(Ref<SceneObject> object, bool recursive = false);
  static std::vector<Ref<SceneObject>> GetChildrenWithTag(Ref<SceneObject> object, std::string_view tag);
  static void ActionOnChildren(Ref<SceneObject> object, const ChildAction& action, bool recursive = false);
  static void DoActionOnChildren(Ref<SceneObject> object, const ChildAction& action, bool recursive = false);
};
