/*
 * Searches a scene hierarchy by name, trying each object's own lookup before going down into its
 * children.
 */
#include "publisher/sdk/sys.h"

#include "engine/scene/scene_object.h"

namespace Zn::Extend {

Ref<SceneObject> Sys::FindChild(Ref<SceneObject> root, const std::string& name) {
  if (!root) {
    return nullptr;
  }
  if (const Ref<SceneObject> direct = root->FindChild(name)) {
    return direct;
  }
  // Depth first: a deep match under the first child wins over a shallower one under the second.
  for (const Ref<SceneObject>& child : root->Children()) {
    if (const Ref<SceneObject> found = FindChild(child, name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace Zn::Extend
