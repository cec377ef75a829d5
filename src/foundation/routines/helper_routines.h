#pragma once

#include <functional>

#include "engine/scene/component.h"

class RigidBody2D;

/// Routines that run on a component of the caller's choice, rather than on the routine host.
class HelperRoutines {
 public:
  /// Waits in real time.
  static Routine WaitFor(float secs, Action cb);
  /// Reports the part of `duration` that has passed, from its second step on and without clamping it.
  static Routine AnimateValueChange(std::function<void(float)> onUpdate, float duration = 0.5f,
                                    Action onComplete = {}, bool physicsStep = false);
  /// Makes the body kinematic for good, and starts a routine on `host` that takes it back to a pose.
  static RoutineHandle RewindRigidbody(Ref<RigidBody2D> rb2d, Ref<Component> host, Vec2 startPosition,
                                       Quat startRotation, float duration, Action onComplete = {});
};
