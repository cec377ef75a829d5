#pragma once

#include <string>

#include "engine/core/ref.h"

class SceneObject;

namespace Zn::Extend {

/// The part of MonoSingleton that is the same for every manager.
class ManagerObject {
 public:
  /// The object named after the class, without its namespace.
  static Ref<SceneObject> FindOrCreate(const std::string& typeName);
  static std::string TagOf(const std::string& name);
  static void LogDuplicates();
  static void LogDestroyed(const std::string& typeName);
};

}  // namespace Zn::Extend
