#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/rigid_body_2d.h"

using StepCollider2D = StepCollider<Collider2D, RigidBody2D>;
using ContactLedger2D = ContactLedger<Collider2D, Vec2, ContactListener2D>;

/// Moves the dynamic 2D bodies, with Box2D, in the way that Dynamics moves the 3D ones.
class Dynamics2D {
 public:
  Dynamics2D();
  ~Dynamics2D();

  void Step(const std::vector<RigidBody2D*>& bodies, const std::vector<StepCollider2D>& colliders,
            float seconds, ContactLedger2D& contacts);

 private:
  class World;

  std::unique_ptr<World> world;
};
