#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/shape_spec.h"
#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

class ColliderShape;
class RigidBody;

/// A shape that rays hit and bodies bump into or, as a trigger, pass through. It follows its object's pose
/// and scale and its own fields; at a scale of zero it is not there. It belongs to the nearest body at or
/// above its object, and with none it is part of the scenery.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Describe(Fields& fields) override;

  Ref<RigidBody> AttachedBody() const;
  /// Also while inactive.
  Bounds WorldBounds() const;
  /// Against this collider alone.
  std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Physics::kUnlimited);

  bool isTrigger = false;
  /// A dynamic body has the material and the layer of its first solid collider all over.
  PhysicsMaterial material;

  // For the simulation.
  static const RunningSet<Collider>& Running();
  /// Up to date with the fields and the object.
  const ColliderShape& Shape() const;

 protected:
  virtual ShapeSpec Spec(Vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<ColliderShape> shape;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 center;
  Vec3 size = Vec3(1);

 private:
  ShapeSpec Spec(Vec3 scale) const override;
};

/// Stays round under an uneven scale: the largest axis counts.
class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 center;
  float radius = 0.5f;

 private:
  ShapeSpec Spec(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 center;
  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::Y;

 private:
  ShapeSpec Spec(Vec3 scale) const override;
};

/// The triangles of a mesh, which may be hollow, or else their convex hull. On a dynamic body it is always
/// the hull that collides.
class MeshCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// If there is none at creation, it is the mesh that the object draws.
  std::shared_ptr<Mesh> mesh;
  bool convex = false;

 private:
  void OnCreate() override;
  ShapeSpec Spec(Vec3 scale) const override;
};
