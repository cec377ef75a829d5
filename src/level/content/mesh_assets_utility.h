#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/editor_actions.h"
#include "level/content/lookup.h"
#include "level/content/mesh_assets.h"

class Mesh;
class MeshCollider;
class MeshObject;
class MeshRenderer;
class Trigger3D;

/// For authoring components: builds, or repairs, the children and components that they generate.
class MeshAssets::Utility {
 public:
  using Meshes = std::vector<std::shared_ptr<Mesh>>;

  /// Makes `t` if it is missing, and puts it under `parent` at `localPos`.
  static Ref<SceneObject> EnsureTransform(const std::string& tName, Ref<SceneObject> t,
                                          Ref<SceneObject> parent, Vec3 localPos = Vec3(0),
                                          bool addUnselect = true);
  /// The same, but leaves its pose alone.
  static Ref<SceneObject> EnsureTransformSimple(const std::string& tName, Ref<SceneObject> t,
                                                Ref<SceneObject> parent, bool addUnselect = true);
  static void EnsureUnselectOnChildren(Ref<SceneObject> t);

  /// Sees that the object has a T, or that it has none, and keeps it in `obj`.
  template <class T>
  static void EnsureComponent(bool addComponent, Ref<SceneObject> go, Ref<T>& obj) {
    if (!obj) {
      obj = addComponent ? go->GetOrAdd<T>() : go->Get<T>();
    }
    if (!addComponent) {
      EditorActions::DestroyImmidiate(obj);
    }
  }

  /// Leaves one child with a T for each mesh: surplus ones go from the front, new ones join at the end.
  template <class T, class Setup>
  static void FillMeshList(const std::string& objName, std::vector<Ref<T>>& listToFill, const Meshes& meshes,
                           Ref<SceneObject> parent, const Setup& setupObject) {
    std::erase(listToFill, nullptr);
    while (listToFill.size() > meshes.size()) {
      EditorActions::DestroyImmidiate(listToFill.front()->Owner());
      listToFill.erase(listToFill.begin());
    }
    while (listToFill.size() < meshes.size()) {
      listToFill.push_back(SceneObject::Create(objName)->Add<T>());
    }
    for (size_t i = 0; i < meshes.size(); ++i) {
      listToFill[i]->Owner()->SetParent(parent);
      setupObject(listToFill[i], meshes[i]);
    }
  }

  /// Fills the list under a holder of its own, which comes first among its siblings.
  template <class T, class Setup>
  static void EnsureMeshes(const std::string& transformName, const std::string& objName,
                           const Meshes& meshesList, std::vector<Ref<T>>& objList,
                           Ref<SceneObject>& objTransform, Ref<SceneObject> parentTransform,
                           const Setup& setupT) {
    objTransform = EnsureTransform(transformName, objTransform, parentTransform);
    objTransform->SetSiblingIndex(0);
    FillMeshList(objName, objList, meshesList, objTransform, setupT);
  }

  static void EnsureMeshes(const MeshData& md, std::vector<Ref<MeshObject>>& meshObjects,
                           std::vector<Ref<MeshCollider>>& colliders, Ref<SceneObject>& meshesTransform,
                           Ref<SceneObject>& collidersTransform, Ref<SceneObject> transform,
                           const std::shared_ptr<Material>& mat);
  static void SetupCollider(Ref<MeshCollider> col, std::shared_ptr<Mesh> mesh, bool altLayer);
  static void SetupTrigger3D(Ref<Trigger3D> trigger, std::shared_ptr<Mesh> mesh);
  static void SetupMeshObject(Ref<MeshObject> mObj, std::shared_ptr<Mesh> mesh,
                              std::shared_ptr<Material> mat);

  /// By whether the names of its objects hold "Mesh" or "Collider".
  static MeshData GetMeshData(Ref<SceneObject> g);
  static Meshes GetMeshesFromMeshFilters(const std::string& meshName,
                                         const std::vector<Ref<MeshRenderer>>& mfs);

  template <class T>
  static std::vector<std::string> GetMeshDataNames(const std::vector<T>& data) {
    Instance()->OnValueChanged();
    return NamesOf<T>(data, &T::name);
  }

  /// The first entry for an unknown name; null for an empty list.
  template <class T>
  static const T* GetMeshDataFromList(const std::vector<T>& md, const std::string& meshDataName) {
    const T* found = FindRecord(md, &T::name, meshDataName);
    return found || md.empty() ? found : &md.front();
  }

  /// Lists the templates of a folder that have a T, and the data of each.
  template <class T, class U, class GetData>
  static void EnsureMeshDataList(std::vector<Ref<T>>& objectsList, std::vector<U>& meshDataList,
                                 const std::string& path, const GetData& getData) {
    objectsList = Content::Templates<T>(path);
    meshDataList.clear();
    for (const Ref<T>& object : objectsList) {
      meshDataList.push_back(getData(object));
    }
  }
};
