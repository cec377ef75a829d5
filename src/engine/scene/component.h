#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// One piece of an object's behaviour. The engine calls its hooks; a fault in one ends that call only.
///
/// Components of one tree are created one after the other, so a hook may call a component whose own
/// OnCreate has not run yet.
class Component : public Object {
 public:
  Ref<SceneObject> Owner() const { return owner; }
  /// The owner's name.
  const std::string& Name() const { return owner->Name(); }

  /// The T on the same object, if any.
  template <class T>
  Ref<T> Get() const {
    return owner->Get<T>();
  }

  /// A disabled component is created but gets no frame hooks. Its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running; }

  /// Runs the routine's first step at once. It ends when the object is deactivated or this component
  /// destroyed, so it may use `this`. On an inactive object nothing starts, and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that is stopped in mid-step finishes that step.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// Wraps a callback that may outlive this component, so that it may capture `this`: once the
  /// component is destroyed, calling it does nothing.
  template <class Callback>
  auto WhileAlive(Callback callback) {
    return [self = Ref<Component>(this), callback = std::move(callback)]<class... Args>(
               Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Callback&, Args...>> {
      if (self) {
        callback(std::forward<Args>(args)...);
      }
    };
  }

 protected:
  /// Once, when the object is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first OnPhysicsStep or OnFrame.
  virtual void OnFirstFrame() {}
  // Most classes leave these three as they are. Each notes so when first called, and is not called again on
  // this component, so an override must not call them.
  virtual void OnPhysicsStep() { idleHooks |= kNoPhysicsStep; }
  virtual void OnFrame() { idleHooks |= kNoFrame; }
  virtual void OnAfterFrame() { idleHooks |= kNoAfterFrame; }
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}
  /// The owner, or one of its ancestors, has a new parent. Also while inactive.
  virtual void OnParentChanged() {}

  // These reach every created component of an active object.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class LifeCycle;
  friend class SceneObject;

  /// For the engine's own kinds of component, which keep lists of those that run. Called just as
  /// `IsRunning` changes, before OnEnable or OnDisable.
  virtual void OnRunningChanged() {}

  enum IdleHook : uint8_t { kNoPhysicsStep = 1, kNoFrame = 2, kNoAfterFrame = 4 };

  Ref<SceneObject> owner;
  ObjectFactory factory = nullptr;
  /// The IdleHooks that its class leaves as they are.
  uint8_t idleHooks = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool hadFirstFrame = false;
  bool listed = false;
  bool retired = false;
};
