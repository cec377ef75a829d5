#pragma once

#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

class RigidBody2D;

/// The shape of a 2D collider in its object's own space: an outline, or else a circle about `center`.
struct Outline2D {
  std::vector<Vec2> points;
  Vec2 center;
  float radius = 0;

  bool operator==(const Outline2D&) const = default;
};

/// A shape in the x-y plane. It is to RigidBody2D what Collider is to RigidBody.
class Collider2D : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<RigidBody2D> AttachedBody() const;

  bool isTrigger = false;
  Vec2 offset;
  PhysicsMaterial material;

  // For the simulation.
  static const RunningSet<Collider2D>& Running();
  virtual Outline2D Outline() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  void Describe(Fields& fields) override;
  Outline2D Outline() const override;

  Vec2 size = Vec2(1);
};

class CircleCollider2D : public Collider2D {
 public:
  void Describe(Fields& fields) override;
  Outline2D Outline() const override;

  float radius = 0.5f;
};

class PolygonCollider2D : public Collider2D {
 public:
  void Describe(Fields& fields) override;
  Outline2D Outline() const override;

  /// A closed outline of any length, in either direction; it may be concave.
  std::vector<Vec2> points;
};
