// Building, copying, moving and destroying trees of objects.

#include <unordered_map>

#include "engine/core/clock.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/routine_scheduler.h"

namespace {

// The deadline is a moment on Clock::PreciseTime, not a remaining delay, so nothing has to count
// it down. The object may be gone before then; DestroyDoomed drops such entries.
struct DelayedDoom {
  Ref<SceneObject> object;
  double deadline;
};

std::vector<Ref<SceneObject>> doomedObjects;
// Unlike an object, a component may be listed twice: the first entry frees it, and DestroyDoomed
// skips the second because its Ref is then empty.
std::vector<Ref<Component>> doomedComponents;
std::vector<DelayedDoom> delayedDooms;

/// Takes an item out of the list that owns it, so that it is freed only once the list is whole again.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T* item) {
  // The item must be in this list, as the search result is used without a test for the end.
  const auto found = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*found);
  owners.erase(found);
  return taken;
}

}  // namespace

// An object without a parent is owned by one of these two lists, and its own dormant flag tells
// SceneObject::Siblings which.
std::vector<std::unique_ptr<SceneObject>>& LifeCycle::TopObjects(bool dormant) {
  // Never freed: at exit, the systems that components belong to may be gone before them.
  static auto& inScenes = *new std::vector<std::unique_ptr<SceneObject>>;
  static auto& asleep = *new std::vector<std::unique_ptr<SceneObject>>;
  return dormant ? asleep : inScenes;
}

// Gives Refs in a list of its own, so UnloadScenes can take objects out of the real list while it
// works through this one.
std::vector<Ref<SceneObject>> LifeCycle::TopsWhere(bool (*test)(const SceneObject&)) {
  std::vector<Ref<SceneObject>> found;
  for (const std::unique_ptr<SceneObject>& top : TopObjects(false)) {
    if (test(*top)) {
      found.push_back(top.get());
    }
  }
  return found;
}

Ref<SceneObject> LifeCycle::CreateDormant(std::string name, Ref<SceneObject> parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  // Set before Siblings() is asked, since that picks the list: the parent's children, or the
  // dormant top objects when there is no parent.
  object->parent = parent.Pointer();
  auto& siblings = object->Siblings();
  siblings.push_back(std::move(object));
  return siblings.back().get();
}

Component* LifeCycle::Attach(SceneObject& object, ObjectFactory factory) {
  std::unique_ptr<Object> made = factory();
  if (!dynamic_cast<Component*>(made.get())) {
    return nullptr;
  }
  // Ownership leaves `made` only after the cast above has succeeded; on the early return, `made`
  // frees the object.
  Component* component = object.components.emplace_back(static_cast<Component*>(made.release())).get();
  component->owner = &object;
  // Kept so that CopyDormant can make another component of the same class.
  component->factory = factory;
  return component;
}

// Works in two passes: the first builds every object and component and notes which copy belongs to
// which original, and the second copies the fields. A field may refer to something later in the
// tree, whose copy does not exist until the first pass is over.
Ref<SceneObject> LifeCycle::CopyDormant(SceneObject& original) {
  std::unordered_map<Object*, Object*> copies;
  std::vector<Component*> originalComponents;
  const auto copyTree = [&](const auto& recurse, SceneObject& source,
                            Ref<SceneObject> parent) -> Ref<SceneObject> {
    const Ref<SceneObject> copy = CreateDormant(source.name, parent);
    copies[&source] = copy.Pointer();
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->active = source.active;
    copy->localPosition = source.localPosition;
    copy->localRotation = source.localRotation;
    copy->localScale = source.localScale;
    for (const std::unique_ptr<Component>& component : source.components) {
      Component* componentCopy = Attach(*copy, component->factory);
      componentCopy->enabled = component->enabled;
      copies[component.get()] = componentCopy;
      originalComponents.push_back(component.get());
    }
    for (const std::unique_ptr<SceneObject>& child : source.children) {
      recurse(recurse, *child, copy);
    }
    return copy;
  };
  const Ref<SceneObject> copy = copyTree(copyTree, original, nullptr);

  const RefMap repoint = [&copies](Object* object) {
    const auto found = copies.find(object);
    // What lies outside the copied tree has no entry, so the copy refers to the same object as the
    // original does.
    return found == copies.end() ? object : found->second;
  };
  for (Component* component : originalComponents) {
    Fields::Of(*copies[component]).CopyFrom(Fields::Of(*component), repoint);
  }
  return copy;
}

void LifeCycle::SetDormant(SceneObject& object, bool dormant) {
  object.dormant = dormant;
  for (const std::unique_ptr<SceneObject>& child : object.children) {
    SetDormant(*child, dormant);
  }
}

void LifeCycle::Wake(const std::vector<Ref<SceneObject>>& trees, Ref<SceneObject> parent) {
  for (const Ref<SceneObject>& tree : trees) {
    // Taken out while the old parent and dormant flag still lead Siblings() to the list that owns
    // the tree; the next steps change both.
    std::unique_ptr<SceneObject> taken = Take(tree->Siblings(), tree.Pointer());
    // Under a dormant parent the tree stays dormant, so it becomes part of that template.
    SetDormant(*tree, parent && parent->dormant);
    tree->parent = parent.Pointer();
    tree->Siblings().push_back(std::move(taken));
    tree->MarkPoseStale();
  }
  // Waits until all the trees are in place, so that the hooks of the first can already find the
  // last.
  RefreshActivation(trees);
}

// Changes ownership only; the caller, SceneObject::SetParent, sees to the pose, the notices and
// the activation.
void LifeCycle::Move(SceneObject& object, SceneObject* parent) {
  std::unique_ptr<SceneObject> taken = Take(object.Siblings(), &object);
  object.parent = parent;
  object.Siblings().push_back(std::move(taken));
}

void LifeCycle::Doom(Ref<SceneObject> object, float delay) {
  if (!object) {
    return;
  }
  if (object->dormant) {
    throw EngineFault("the template " + object->Path() + " cannot be destroyed");
  }
  // A delayed object is not marked as doomed yet, so IsDoomed does not tell of it until the
  // deadline has been handled.
  if (delay > 0) {
    delayedDooms.push_back({object, Clock::PreciseTime() + delay});
  } else if (!std::exchange(object->doomed, true)) {
    doomedObjects.push_back(object);
  }
}

void LifeCycle::Doom(Ref<Component> component) {
  doomedComponents.push_back(component);
}

void LifeCycle::DestroyDoomed() {
  // The list is emptied first because the loop puts back what is not due. With a delay of 2.5 at
  // time 10 the deadline is 12.5: a call at 12.4 keeps the entry, and one at 12.5 dooms the object
  // and destroys it below.
  for (const DelayedDoom& delayed : std::exchange(delayedDooms, {})) {
    if (delayed.deadline <= Clock::PreciseTime()) {
      Doom(delayed.object, 0);
    } else if (delayed.object) {
      delayedDooms.push_back(delayed);
    }
  }
  // The hooks of what goes may doom more.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) {
        Retire(*component);
        Take(component->owner->components, component.Pointer());
      }
    }
    DestroyNow(std::exchange(doomedObjects, {}));
  }
}

void LifeCycle::UnloadScenes() {
  DestroyNow(TopsWhere([](const SceneObject& top) { return !top.kept; }));
}

void LifeCycle::Retire(Component& component) {
  // Set before any hook runs, so OnDestroy comes once even when a parent and its child are both
  // listed and the child's components are visited twice.
  if (std::exchange(component.retired, true)) {
    return;
  }
  Refresh(component);
  if (component.created) {
    Call(component, &Component::OnDestroy);
  }
  // Comes after OnDestroy, so that routines started by that hook are stopped too.
  RoutineScheduler::StopAllOn(component);
}

void LifeCycle::DestroyNow(std::vector<Ref<SceneObject>> trees) {
  // Nothing is freed until every hook has run, so the hooks can still reach each other's objects.
  std::erase(trees, nullptr);
  // All the trees are marked before the first hook runs. UnloadScenes does not go through Doom, so
  // this is where its objects become doomed.
  for (const Ref<SceneObject>& tree : trees) {
    tree->doomed = true;
    tree->dying = true;
  }
  RefreshActivation(trees);
  for (const Ref<SceneObject>& tree : trees) {
    for (const Ref<Component>& component : tree->GetAllInChildren<Component>(Inactive::Include)) {
      Retire(*component);
    }
  }
  for (const Ref<SceneObject>& tree : trees) {
    // A tree that sat inside another listed tree was freed along with it, and its Ref is now
    // empty.
    if (tree) {
      Take(tree->Siblings(), tree.Pointer());
    }
  }
}
