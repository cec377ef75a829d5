#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

/// Owns the trees of objects, and decides when each hook of a component runs. Only the engine and
/// the application call it.
class LifeCycle {
 public:
  // The frame's steps.
  static void RunFirstFrameHooks();
  static void RunPhysicsStepHooks();
  static void RunFrameHooks();
  static void RunAfterFrameHooks();
  static void DestroyDoomed();

  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  /// Runs all quit hooks, then all disable hooks, and then destroys every object in the scenes.
  static void Quit();

  // Building: a tree is made dormant, and woken once it is whole.
  static Ref<SceneObject> CreateDormant(std::string name, Ref<SceneObject> parent);
  static Ref<SceneObject> CopyDormant(SceneObject& original);
  /// Null when the factory makes something other than a component.
  static Component* Attach(SceneObject& object, ObjectFactory factory);
  /// Moves dormant trees into the scene, under `parent` if there is one, and runs their hooks in order.
  static void Wake(const std::vector<Ref<SceneObject>>& trees, Ref<SceneObject> parent);
  /// Destroys at once the top objects that are not kept across scenes.
  static void UnloadScenes();

  // For SceneObject and Component.
  static std::vector<std::unique_ptr<SceneObject>>& TopObjects(bool dormant);
  static std::vector<Ref<SceneObject>> TopsWhere(bool (*test)(const SceneObject&));
  static void Move(SceneObject& object, SceneObject* parent);
  static void RefreshActivation(const std::vector<Ref<SceneObject>>& trees);
  static void Refresh(Component& component);
  static void NotifyParentChanged(const SceneObject& object);
  static void Doom(Ref<SceneObject> object, float delay);
  static void Doom(Ref<Component> component);

 private:
  using Hook = void (Component::*)();

  static void Call(Component& component, Hook hook);
  /// `idle` is the IdleHook that tells a component whose class leaves `hook` as it is.
  static void RunOnAll(Hook hook, uint8_t idle);
  static void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected);
  static void SetDormant(SceneObject& object, bool dormant);
  static void DestroyNow(std::vector<Ref<SceneObject>> trees);
  static void Retire(Component& component);
  static std::vector<Component*> CreatedOnActiveObjects();
};
