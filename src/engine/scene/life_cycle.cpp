// When hooks run. Building and destroying trees is in life_cycle_trees.cpp.

#include "engine/scene/life_cycle.h"

#include "engine/scene/routine_scheduler.h"

namespace {

/// A component in the list, and the hooks that it is known to leave as they are, kept here so that the list
/// can be walked without visiting each component.
struct Listed {
  Ref<Component> component;
  uint8_t idleHooks = 0;
};

/// In the order of enabling. Those that have stopped are taken out once a frame.
std::vector<Listed> listedComponents;
std::vector<Ref<Component>> awaitingFirstFrame;

}  // namespace

void LifeCycle::Call(Component& component, Hook hook) {
  SceneObject::Guard(&component, [&] { (component.*hook)(); });
}

void LifeCycle::RunFirstFrameHooks() {
  // A hook may enable more components; they are served in the same pass.
  while (!awaitingFirstFrame.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
      if (component && component->running && !component->hadFirstFrame) {
        component->hadFirstFrame = true;
        Call(*component, &Component::OnFirstFrame);
      }
    }
  }
}

void LifeCycle::RunOnAll(Hook hook, uint8_t idle) {
  RunFirstFrameHooks();
  const size_t count = listedComponents.size();
  for (size_t i = 0; i < count; ++i) {
    if ((listedComponents[i].idleHooks & idle) != 0) {
      continue;
    }
    Component* component = listedComponents[i].component.Pointer();
    if (component && component->running && component->hadFirstFrame) {
      Call(*component, hook);
      // The hook may have listed more, or destroyed its component.
      if (const Component* still = listedComponents[i].component.Pointer()) {
        listedComponents[i].idleHooks = still->idleHooks;
      }
    }
  }
}

void LifeCycle::RunPhysicsStepHooks() {
  RunOnAll(&Component::OnPhysicsStep, Component::kNoPhysicsStep);
}

void LifeCycle::RunFrameHooks() {
  std::erase_if(listedComponents, [](const Listed& entry) {
    Component* component = entry.component.Pointer();
    if (component) {
      component->listed = component->running;
    }
    return !component || !component->listed;
  });
  RunOnAll(&Component::OnFrame, Component::kNoFrame);
}

void LifeCycle::RunAfterFrameHooks() {
  RunOnAll(&Component::OnAfterFrame, Component::kNoAfterFrame);
}

std::vector<Component*> LifeCycle::CreatedOnActiveObjects() {
  std::vector<Component*> found;
  for (const std::unique_ptr<SceneObject>& top : TopObjects(false)) {
    if (top->active) {
      top->CollectComponentsInTree([](Component* each) { return each->created; }, Inactive::Skip, found);
    }
  }
  return found;
}

void LifeCycle::NotifyPause(bool paused) {
  for (Component* component : CreatedOnActiveObjects()) {
    SceneObject::Guard(component, [&] { component->OnPause(paused); });
  }
}

void LifeCycle::NotifyFocus(bool focused) {
  for (Component* component : CreatedOnActiveObjects()) {
    SceneObject::Guard(component, [&] { component->OnFocus(focused); });
  }
}

void LifeCycle::Quit() {
  for (Component* component : CreatedOnActiveObjects()) {
    Call(*component, &Component::OnQuit);
  }
  DestroyNow(TopsWhere([](const SceneObject&) { return true; }));
}

void LifeCycle::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.active && !object.dormant && !object.dying &&
                      (!object.parent || object.parent->activeInHierarchy);
  if (active == object.activeInHierarchy) {
    return;
  }
  object.activeInHierarchy = active;
  for (const std::unique_ptr<Component>& component : object.components) {
    affected.push_back(component.get());
    if (!active) {
      RoutineScheduler::StopAllOn(*component);
    }
  }
  for (const std::unique_ptr<SceneObject>& child : object.children) {
    UpdateActiveFlags(*child, affected);
  }
}

void LifeCycle::RefreshActivation(const std::vector<Ref<SceneObject>>& trees) {
  // All the flags change before any hook runs, so that each hook sees the whole new state.
  std::vector<Component*> affected;
  for (const Ref<SceneObject>& tree : trees) {
    UpdateActiveFlags(*tree, affected);
  }
  for (Component* component : affected) {
    Refresh(*component);
  }
}

void LifeCycle::Refresh(Component& component) {
  // Any hook may switch the component or its object again, so the state is read anew after each.
  const SceneObject& owner = *component.owner;
  if (owner.activeInHierarchy && !component.created && !component.retired) {
    component.created = true;
    Call(component, &Component::OnCreate);
  }
  const bool shouldRun = owner.activeInHierarchy && component.enabled && !component.retired;
  if (shouldRun == component.running) {
    return;
  }
  component.running = shouldRun;
  component.OnRunningChanged();
  if (shouldRun && !std::exchange(component.listed, true)) {
    listedComponents.push_back({&component, component.idleHooks});
  }
  if (shouldRun && !component.hadFirstFrame) {
    awaitingFirstFrame.push_back(&component);
  }
  Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::NotifyParentChanged(const SceneObject& object) {
  if (object.dormant) {
    return;
  }
  std::vector<Component*> all;
  object.CollectComponentsInTree(&SceneObject::IsA<Component>, Inactive::Include, all);
  for (Component* component : all) {
    Call(*component, &Component::OnParentChanged);
  }
}
