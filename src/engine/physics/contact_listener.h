#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class Collider;
class Collider2D;

enum class ContactPhase { Enter, Stay, Exit };

/// A touch between two solid colliders, as one of them sees it.
template <class ColliderKind, class Vector>
struct CollisionOf {
  /// The other one.
  Ref<ColliderKind> collider;
  Vector point;
  /// Away from the other one.
  Vector normal;
};

using Collision = CollisionOf<Collider, Vec3>;
using Collision2D = CollisionOf<Collider2D, Vec2>;

/// Inherited by a component that wants to hear of the contacts of its object's colliders, and of those that
/// belong to its object's body. It hears of them enabled or not, after each step, when it is safe to change,
/// deactivate or destroy anything.
///
/// A collision needs a dynamic body on one side; a trigger contact needs a body of any kind.
class ContactListener {
 public:
  virtual void OnTriggerContact(Ref<Collider> /*other*/, ContactPhase) {}
  virtual void OnCollisionContact(const Collision&, ContactPhase) {}

 protected:
  ~ContactListener() = default;
};

/// The same for 2D colliders.
class ContactListener2D {
 public:
  virtual void OnTriggerContact(Ref<Collider2D> /*other*/, ContactPhase) {}
  virtual void OnCollisionContact(const Collision2D&, ContactPhase) {}

 protected:
  ~ContactListener2D() = default;
};
