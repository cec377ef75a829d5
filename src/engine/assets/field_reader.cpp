/*
 * Turns a written reference into an object of the wanted type. A leading "@" looks among assets
 * and templates; anything else is a path, searched outwards from the origin and then in the roots.
 * The object found may itself be of the type, or else its first fitting component is taken.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/content.h"
#include "engine/scene/component.h"

namespace {

/// The object itself, or the first of its components, that is of the type.
Object* PartOfType(SceneObject& object, bool (*isOfType)(Object*)) {
  if (isOfType(&object)) {
    return &object;
  }
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (isOfType(component.Pointer())) {
      return component.Pointer();
    }
  }
  return nullptr;
}

/// The object at `path`, when the path's first name is that of `top`.
SceneObject* FindFromTop(SceneObject& top, std::string_view path) {
  // Without a slash, the whole path is compared with the top's name. "Door/Handle" needs a top
  // named "Door", and then looks for its child "Handle".
  const size_t slash = path.find('/');
  if (top.Name() != path.substr(0, slash)) {
    return nullptr;
  }
  return slash == std::string_view::npos ? &top : top.FindChild(path.substr(slash + 1)).Pointer();
}

}  // namespace

Object* FieldReader::Resolve(const std::string& reference, const std::type_info& type,
                             bool (*isOfType)(Object*)) const {
  SceneObject* object = nullptr;
  if (reference.starts_with('@')) {
    const std::string name = reference.substr(1);
    // An asset of the wrong type does not end the search: a template of the same name is tried
    // next.
    if (Object* asset = Content::LoadAsset(name).Pointer(); asset && isOfType(asset)) {
      return asset;
    }
    object = Content::Template(name).Pointer();
  } else {
    object = FindNearest(origin, reference);
  }
  if (!object) {
    Report("there is no \"" + reference + "\"");
    return nullptr;
  }
  Object* part = PartOfType(*object, isOfType);
  if (!part) {
    Report("\"" + reference + "\" has no " + NameOfType(type));
  }
  return part;
}

SceneObject* FieldReader::FindNearest(SceneObject* from, std::string_view path) const {
  // `from` is null when no origin is set or when ".." has climbed past the top; the roots are not
  // searched then.
  if (!from || path == ".") {
    return from;
  }
  if (path == "..") {
    return from->Parent().Pointer();
  }
  if (path.starts_with("../")) {
    return FindNearest(from->Parent().Pointer(), path.substr(3));
  }
  // The nearest match wins: what lies below the object itself, then below its parent, and so on
  // up.
  for (Ref<SceneObject> scope = from; scope; scope = scope->Parent()) {
    if (const Ref<SceneObject> found = scope->FindDescendant(path)) {
      return found.Pointer();
    }
  }
  // All roots are tried by their own name before any is searched in depth, so a top object's name
  // beats a deeper match in an earlier root.
  for (SceneObject* root : roots) {
    if (SceneObject* found = FindFromTop(*root, path)) {
      return found;
    }
  }
  for (SceneObject* root : roots) {
    if (const Ref<SceneObject> found = root->FindDescendant(path)) {
      return found.Pointer();
    }
  }
  return nullptr;
}
