#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// Marks a cauldron's hatching smoke.
class CauldronSmoke : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Follows the Brewlet once it has hatched.
  Ref<ParticleSystem> trailSmoke;
};
