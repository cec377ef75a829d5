/*
 * Adds the physics types to the type registry, one call for each, in alphabetical order.
 * PhysicsSettings is among them although it is an asset that PhysicsSettings::Get loads by name,
 * while the colliders, bodies and joint belong to scene objects.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/cuttable.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rigid_body_2d.h"

void RegisterPhysicsTypes() {
  TypeRegistry::Add<BoxCollider>();
  TypeRegistry::Add<BoxCollider2D>();
  TypeRegistry::Add<CapsuleCollider>();
  TypeRegistry::Add<CircleCollider2D>();
  TypeRegistry::Add<CutMassSharer>();
  TypeRegistry::Add<Cuttable>();
  TypeRegistry::Add<Joint>();
  TypeRegistry::Add<MeshCollider>();
  TypeRegistry::Add<PhysicsSettings>();
  TypeRegistry::Add<PolygonCollider2D>();
  TypeRegistry::Add<RigidBody>();
  TypeRegistry::Add<RigidBody2D>();
  TypeRegistry::Add<SphereCollider>();
}
