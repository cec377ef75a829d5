#pragma once

#include <string>

#include "engine/core/ref.h"

class SceneObject;

namespace Zn::Extend {

/// Searches of the hierarchy.
class Sys {
 public:
  /// A child of that name or path; failing that, the first that the same search of each child finds.
  static Ref<SceneObject> FindChild(Ref<SceneObject> root, const std::string& name);
};

}  // namespace Zn::Extend
