// SceneObject's life and hierarchy. Its pose and its components have files of their own.

#include "engine/scene/scene_object.h"

#include <deque>

#include "engine/core/lists.h"
#include "engine/scene/life_cycle.h"

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

// Defined here because the header only declares Component, and freeing the components needs the
// whole class.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  // Made without a parent, because Wake is what puts it under `parent` and settles whether it
  // stays dormant.
  const Ref<SceneObject> object = LifeCycle::CreateDormant(std::move(name), nullptr);
  LifeCycle::Wake({object}, parent);
  return object;
}

std::string SceneObject::Path() const {
  return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayerWithChildren(int value) {
  layer = value;
  for (const std::unique_ptr<SceneObject>& child : children) {
    child->SetLayerWithChildren(value);
  }
}

void SceneObject::SetActive(bool value) {
  if (active != value) {
    active = value;
    LifeCycle::RefreshActivation({this});
  }
}

bool SceneObject::IsDoomed() const {
  // Only the top of a doomed tree is sure to carry the flag, so the ancestors are asked as well.
  return doomed || (parent && parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
  Root()->kept = true;
}

Ref<SceneObject> SceneObject::Root() {
  return parent ? parent->Root() : Ref(this);
}

void SceneObject::SetParent(Ref<SceneObject> value, KeepPose keep) {
  if (value == parent) {
    return;
  }
  // An object under its own descendant would form a loop cut off from the scene. Equal dormant
  // flags are required because Move does not change them.
  if (value && (value->IsSelfOrDescendantOf(this) || value->dormant != dormant)) {
    throw EngineFault(Path() + " cannot be put under " + value->Path());
  }
  // Read before the move, while the old ancestors still determine the world pose.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Only a top object's flag counts when scenes are unloaded. Taking over the old root's flag lets
  // an object that leaves a kept tree for the top of the scene stay kept.
  kept = Root()->kept;
  LifeCycle::Move(*this, value.Pointer());
  MarkPoseStale();
  if (keep == KeepPose::World) {
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, WorldScale() gives what the new ancestors contribute. A world scale
    // of 6 under an inherited 2 then needs a local 3. Where the inherited scale is 0 no local
    // scale can restore the old one, so the world value itself is stored.
    SetLocalScale(Vec3(1));
    const Vec3 inherited = WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      localScale[axis] = inherited[axis] == 0 ? scale[axis] : scale[axis] / inherited[axis];
    }
    MarkPoseStale();
  }
  // Runs once the pose is final, so that what hears of the new parent sees the object where it
  // will stay.
  LifeCycle::NotifyParentChanged(*this);
  LifeCycle::RefreshActivation({this});
}

bool SceneObject::IsSelfOrDescendantOf(Ref<SceneObject> ancestor) const {
  return ancestor == this || (parent && parent->IsSelfOrDescendantOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (!HasIndex(children, index)) {
    throw EngineFault(Path() + " has no child " + std::to_string(index));
  }
  return children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children.size());
  for (const std::unique_ptr<SceneObject>& child : children) {
    snapshot.push_back(child.get());
  }
  return snapshot;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const std::unique_ptr<SceneObject>& child : children) {
    if (child->name != path.substr(0, slash)) {
      continue;
    }
    if (slash == std::string_view::npos) {
      return child.get();
    }
    // Siblings may share a name, so a failed branch does not end the search: with two children
    // called "Arm", "Arm/Hand" is found even if only the second has a "Hand".
    if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) {
      return found;
    }
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
  // Goes level by level, which makes the result the nearest one: a "Hand" directly below wins over
  // one inside an earlier child. A path is tried from each object in turn.
  for (std::deque<const SceneObject*> queue = {this}; !queue.empty(); queue.pop_front()) {
    if (const Ref<SceneObject> found = queue.front()->FindChild(path)) {
      return found;
    }
    for (const std::unique_ptr<SceneObject>& child : queue.front()->children) {
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

// The list that owns this object. It follows from the parent and the dormant flag, so code that
// changes either must take the object out of the old list first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent ? parent->children : LifeCycle::TopObjects(dormant);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto old = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*old);
  siblings.erase(old);
  // The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives
  // B, A, C. SetAsLastSibling passes 3 there, which is clamped to 2, the end of the remaining two.
  siblings.insert(siblings.begin() + ClampInt(index, 0, Count(siblings)), std::move(self));
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(Count(Siblings()));
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  const Ref<SceneObject> copy = LifeCycle::CopyDormant(*original);
  LifeCycle::Wake({copy}, parent);
  return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                             Ref<SceneObject> parent) {
  const Ref<SceneObject> copy = LifeCycle::CopyDormant(*original);
  // The pose is set before Wake so that the create and enable hooks already see it. The copy has
  // no parent yet, so the world pose is converted by hand: under an unturned parent at x 10 with
  // scale 2, world x 14 becomes local x 2.
  copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
  copy->SetLocalRotation(parent ? Inverse(parent->Rotation()) * Normalized(rotation) : rotation);
  LifeCycle::Wake({copy}, parent);
  return copy;
}

void Destroy(Ref<SceneObject> object) {
  LifeCycle::Doom(object, 0);
}

void Destroy(Ref<Component> component) {
  // An empty Ref is queued like any other, and DestroyDoomed passes over it.
  LifeCycle::Doom(component);
}

void DestroyAfter(Ref<SceneObject> object, float seconds) {
  // Zero or fewer seconds does the same as Destroy.
  LifeCycle::Doom(object, seconds);
}
