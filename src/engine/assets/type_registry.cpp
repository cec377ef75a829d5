/*
 * Keeps one table from class names to factory functions; adding a name again replaces its factory.
 */
#include "engine/assets/type_registry.h"

#include <unordered_map>

namespace {

std::unordered_map<std::string, ObjectFactory>& Factories() {
  // Built on the first call, so it is there however early a type registers.
  static std::unordered_map<std::string, ObjectFactory> factories;
  return factories;
}

}  // namespace

void TypeRegistry::Add(const std::string& name, ObjectFactory factory) {
  Factories()[name] = factory;
}

ObjectFactory TypeRegistry::Find(const std::string& name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}
