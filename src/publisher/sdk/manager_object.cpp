/*
 * Finds or creates the scene object that carries a manager, derives the manager's tag from its
 * name, and writes the singleton's log lines.
 */
#include "publisher/sdk/manager_object.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"

namespace Zn::Extend {

Ref<SceneObject> ManagerObject::FindOrCreate(const std::string& typeName) {
  // The last piece after ':' is the bare class name: "Zn::AdManager" gives "AdManager", and TagOf
  // makes "Ad" of that.
  const std::string name = Split(typeName, ':').back();
  LogInfo("Instance Name: " + name);
  const Ref<SceneObject> existing = Scenes::FindObject(name);
  return existing ? existing : SceneObject::Create(name);
}

std::string ManagerObject::TagOf(const std::string& name) {
  return ReplaceAll(name, "Manager", "");
}

void ManagerObject::LogDuplicates() {
  LogError("More than 1!");
}

void ManagerObject::LogDestroyed(const std::string& typeName) {
  LogInfo(typeName + " destroyed");
}

}  // namespace Zn::Extend
