/*
 * Creates one Bullet body, ties it back to its proxy through the user pointer, and takes it out of
 * the world on destruction. Enter fills `bullet`, so it must have run before the other methods use
 * the body.
 */
#include "engine/physics/bullet/proxy.h"

#include "engine/physics/physics_settings.h"

Proxy::~Proxy() {
  world.removeRigidBody(&*bullet);
}

Bounds Proxy::WorldBounds() const {
  btVector3 low;
  btVector3 high;
  bullet->getAabb(low, high);
  return Bounds::FromCorners(FromBullet(low), FromBullet(high));
}

void Proxy::Enter(std::shared_ptr<btCollisionShape> shape, float mass, const btTransform& transform,
                  const SolidPart* surface) {
  // Bullet needs some shape, so a body without a surface gets a sphere that meets nothing, as its
  // group and mask stay 0.
  heldShape = surface ? std::move(shape) : std::make_shared<btSphereShape>(0.5f);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, heldShape.get());
  info.m_startWorldTransform = transform;
  // Bullet's own limits would stop a piece that is still visibly sliding.
  info.m_linearSleepingThreshold = 0.15f;
  info.m_angularSleepingThreshold = 0.3f;
  if (mass > 0) {
    heldShape->calculateLocalInertia(mass, info.m_localInertia);
  }
  bullet.emplace(info);
  bullet->setUserPointer(this);
  bullet->setFlags(bullet->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (mass == 0) {
    // Replaces the static flag that Bullet gives to a body without mass.
    bullet->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  }

  uint32_t group = 0;
  uint32_t mask = 0;
  if (surface) {
    material = surface->material;
    group = 1u << (surface->layer & (Layers::kCount - 1));
    mask = PhysicsSettings::Get().TouchedBy(surface->layer).bits;
  }
  world.addRigidBody(&*bullet, static_cast<int>(group), static_cast<int>(mask));
}
