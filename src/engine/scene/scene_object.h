#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/type_registry.h"
#include "engine/core/class_answers.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

class Component;

/// Which pose an object keeps when it gets a new parent.
enum class KeepPose { World, Local };

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named thing in a scene or a template: a place in the hierarchy, a pose, and components.
class SceneObject final : public Object {
 public:
  /// A new, empty, active object at its parent's origin.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top object down, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  void SetLayerWithChildren(int value);

  // Life.

  /// Its own switch.
  bool IsActive() const { return active; }
  /// Active, under active ancestors, in a scene.
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// Runs the create, enable or disable hooks of the whole tree before it returns.
  void SetActive(bool value);
  /// Part of a template, or of a tree still being built: its hooks do not run and no search finds it.
  bool IsDormant() const { return dormant; }
  /// It, or an ancestor, goes at the end of this frame.
  bool IsDoomed() const;
  /// Keeps the tree that this object is in when another scene is loaded.
  void KeepAcrossScenes();

  // Hierarchy.

  Ref<SceneObject> Parent() const { return parent; }
  Ref<SceneObject> Root();
  /// An empty parent moves it to the top of the scene.
  void SetParent(Ref<SceneObject> value, KeepPose keep = KeepPose::World);
  bool IsSelfOrDescendantOf(Ref<SceneObject> ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> Child(int index) const;
  /// A snapshot, so the hierarchy may change during a walk.
  std::vector<Ref<SceneObject>> Children() const;
  /// By the names of children: "Arm/Hand".
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The nearest object below this one with that name or path: "Hand", "Arm/Hand".
  Ref<SceneObject> FindDescendant(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Pose. What is not called local is in world space.

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEulerAngles() const { return ::EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const;
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  /// Exact unless a turned object sits under an unevenly scaled one.
  Vec3 WorldScale() const;

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Turns it about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return ::TransformPoint(LocalToWorld(), local); }
  /// Along an axis of scale zero the answer is zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Directions turn but are not scaled.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
  /// Changes whenever the world pose does, so that what is derived from it can be kept.
  uint32_t PoseVersion() const;

  // Components.

  /// On an active object the create and enable hooks run before this returns.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(AddComponent(&MakeObject<T>));
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FindComponent(&IsA<T>));
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Cast<T>(CollectComponents(&IsA<T>));
  }

  /// On this object, or else the first below it, depth first. Skipping passes over children whose own
  /// switch is off, so it also works in a template or under an inactive object.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindComponentInTree(&IsA<T>, inactive));
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Component*> found;
    CollectComponentsInTree(&IsA<T>, inactive, found);
    return Cast<T>(found);
  }

  /// On this object, or else its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParent() const {
    return static_cast<T*>(FindComponentUpwards(&IsA<T>));
  }

  /// Calls a hook of a mix-in interface on each component that has it, enabled or not; each call is
  /// guarded. Gives whether there was any.
  template <class Listener, class Call>
  bool Notify(Call&& call) const {
    const std::vector<Component*> listeners = CollectComponents(&IsA<Listener>);
    for (Component* listener : listeners) {
      Guard(listener, [&] { call(*dynamic_cast<Listener*>(listener)); });
    }
    return !listeners.empty();
  }

  /// Calls the message on each component that lists it, active or not. Gives whether any did.
  bool SendMessage(std::string_view message, const Json& argument = {});
  bool AnswersMessage(std::string_view message) const;

  // For the templates above and in scenes.h.

  using ComponentTest = bool (*)(Component*);

  template <class T>
  static bool IsA(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
      return component != nullptr;
    } else {
      // A cast searches the class's bases and compares type names every time, and contact listeners are asked
      // for on every object that touches in every step. The answer depends on the class alone.
      if (component == nullptr) {
        return false;
      }
      static ClassAnswers<256> known;
      return known.Get(typeid(*component), [component] { return dynamic_cast<T*>(component) != nullptr; });
    }
  }

  template <class T>
  static std::vector<Ref<T>> Cast(const std::vector<Component*>& components) {
    std::vector<Ref<T>> cast;
    cast.reserve(components.size());
    for (Component* component : components) {
      cast.push_back(static_cast<T*>(component));
    }
    return cast;
  }

  void CollectComponentsInTree(ComponentTest test, Inactive inactive, std::vector<Component*>& found) const;

 private:
  friend class LifeCycle;

  explicit SceneObject(std::string objectName);

  Component* AddComponent(ObjectFactory factory);
  Component* FindComponent(ComponentTest test) const;
  Component* FindComponentInTree(ComponentTest test, Inactive inactive) const;
  Component* FindComponentUpwards(ComponentTest test) const;
  std::vector<Component*> CollectComponents(ComponentTest test) const;
  static void Guard(Component* component, const std::function<void()>& call);

  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  void MarkPoseStale();
  void RefreshPose() const;

  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  bool activeInHierarchy = false;
  bool dormant = true;
  bool doomed = false;
  bool dying = false;
  bool kept = false;

  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = Vec3(1);
  mutable Mat4 localToWorld;
  mutable Quat worldRotation;
  mutable uint32_t poseVersion = 0;
  mutable bool poseIsStale = true;
};

// Instantiate copies a template or a live object with its children. Authored fields are copied, and
// references inside the tree point into the copy; the copy has the original's name. Its create and
// enable hooks run before the call returns.

/// The copy has the original's local pose, under `parent` or at the top of the scene.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// The copy has the given world pose and the original's local scale.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                             Ref<SceneObject> parent = nullptr);

/// Copies a component's object, and gives the same component of the copy.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(Ref<T> original, const Placement&... placement) {
  return Instantiate(original->Owner(), placement...)->template Get<T>();
}

/// Takes effect at the end of the frame. Twice is harmless, and so is an empty Ref.
void Destroy(Ref<SceneObject> object);
/// Removes the one component; its object stays.
void Destroy(Ref<Component> component);
/// Destroys the object once that much scaled time has passed.
void DestroyAfter(Ref<SceneObject> object, float seconds);
