/*
 * Finds, collects and messages the components of a scene object. The searches apply a test to the
 * object's own list, and the tree and upward ones recurse through the children or the parent. The
 * object owns its components, so the pointers handed out are borrowed. A message is matched to
 * handlers by name through Fields, and each handler runs inside Guard, so a standard exception in
 * one component does not keep the message from the next.
 */
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_object.h"

Component* SceneObject::AddComponent(ObjectFactory factory) {
  Component* component = LifeCycle::Attach(*this, factory);
  LifeCycle::Refresh(*component);
  return component;
}

Component* SceneObject::FindComponent(ComponentTest test) const {
  for (const std::unique_ptr<Component>& component : components) {
    if (test(component.get())) {
      return component.get();
    }
  }
  return nullptr;
}

// Depth first: own components come before the children's, and the first match ends the loop. With
// Skip, an inactive child hides its whole subtree, but the object that the search starts from is
// not tested.
Component* SceneObject::FindComponentInTree(ComponentTest test, Inactive inactive) const {
  Component* found = FindComponent(test);
  for (size_t i = 0; i < children.size() && !found; ++i) {
    if (children[i]->active || inactive == Inactive::Include) {
      found = children[i]->FindComponentInTree(test, inactive);
    }
  }
  return found;
}

Component* SceneObject::FindComponentUpwards(ComponentTest test) const {
  Component* found = FindComponent(test);
  return found || !parent ? found : parent->FindComponentUpwards(test);
}

std::vector<Component*> SceneObject::CollectComponents(ComponentTest test) const {
  std::vector<Component*> found;
  for (const std::unique_ptr<Component>& component : components) {
    if (test(component.get())) {
      found.push_back(component.get());
    }
  }
  return found;
}

// Appends without clearing, so several trees can share one list, as in Scenes::Collect.
void SceneObject::CollectComponentsInTree(ComponentTest test, Inactive inactive,
                                          std::vector<Component*>& found) const {
  for (const std::unique_ptr<Component>& component : components) {
    if (test(component.get())) {
      found.push_back(component.get());
    }
  }
  for (const std::unique_ptr<SceneObject>& child : children) {
    if (child->active || inactive == Inactive::Include) {
      child->CollectComponentsInTree(test, inactive, found);
    }
  }
}

void SceneObject::Guard(Component* component, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Faults::Report(component->TypeName() + " on " + component->Owner()->Path(), error.what());
  }
}

bool SceneObject::SendMessage(std::string_view message, const Json& argument) {
  bool answered = false;
  // Walks a copied list, so a handler that adds a component does not disturb the loop, and the
  // newcomer misses this message.
  for (Component* component : CollectComponents(&IsA<Component>)) {
    const Fields fields = Fields::Of(*component);
    if (const Fields::Handler* handler = fields.FindHandler(message)) {
      // Set before the call, so a handler that throws still counts as an answer.
      answered = true;
      Guard(component, [&] { handler->call(*component, argument); });
    }
  }
  return answered;
}

bool SceneObject::AnswersMessage(std::string_view message) const {
  return std::ranges::any_of(components, [message](const std::unique_ptr<Component>& component) {
    return Fields::Of(*component).FindHandler(message) != nullptr;
  });
}
