#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/rigid_body.h"

using StepCollider3D = StepCollider<Collider, RigidBody>;
using ContactLedger3D = ContactLedger<Collider, Vec3, ContactListener>;

/// Moves the dynamic 3D bodies, with Bullet. It learns of every change by looking at the components at the
/// start of each step, so they never call into it.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Step(const std::vector<RigidBody*>& bodies, const std::vector<StepCollider3D>& colliders,
            float seconds, ContactLedger3D& contacts);

 private:
  class World;

  std::unique_ptr<World> world;
};
