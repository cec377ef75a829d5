/*
 * Combines the surface values of two touching colliders, and names the authored fields for
 * loading.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

#include "engine/assets/fields.h"

void PhysicsMaterial::Describe(Fields& fields) {
  fields.Value("friction", friction);
  fields.Value("frictionCombine", frictionCombine);
  fields.Value("bounce", bounce);
}

// The larger enumerator wins, so the order of FrictionCombine matters. Average of 0.6 with Minimum
// of 0.2 gives 0.2, whichever side is asked.
float PhysicsMaterial::FrictionWith(const PhysicsMaterial& other) const {
  switch (std::max(frictionCombine, other.frictionCombine)) {
    case FrictionCombine::Minimum:
      return std::min(friction, other.friction);
    case FrictionCombine::Multiply:
      return friction * other.friction;
    case FrictionCombine::Maximum:
      return std::max(friction, other.friction);
    case FrictionCombine::Average:
      break;
  }
  return (friction + other.friction) / 2;
}
