#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/bullet/bullet_maths.h"
#include "engine/physics/collider.h"

/// What a collider is made of, as far as Bullet must know. A proxy is made anew when it changes.
struct SolidPart {
  Ref<Collider> collider;
  std::shared_ptr<btCollisionShape> shape;
  PhysicsMaterial material;
  int layer = 0;

  bool operator==(const SolidPart&) const = default;
};

/// One Bullet body, which is in the world for as long as this lives.
class Proxy {
 public:
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;
  virtual ~Proxy();

  static const Proxy& Of(const btCollisionObject* object) {
    return *static_cast<const Proxy*>(object->getUserPointer());
  }

  btRigidBody& Bullet() { return *bullet; }
  Bounds WorldBounds() const;
  const PhysicsMaterial& Material() const { return material; }
  /// The collider behind a contact point, given the point's index into this body's shape.
  virtual Ref<Collider> ColliderAt(int index) const = 0;

 protected:
  explicit Proxy(btDiscreteDynamicsWorld& world) : world(world) {}

  /// Makes the body, a kinematic one for a mass of 0. With no `surface` it touches nothing.
  void Enter(std::shared_ptr<btCollisionShape> shape, float mass, const btTransform& transform,
             const SolidPart* surface);

  btDiscreteDynamicsWorld& world;
  std::optional<btRigidBody> bullet;

 private:
  std::shared_ptr<btCollisionShape> heldShape;
  PhysicsMaterial material;
};
