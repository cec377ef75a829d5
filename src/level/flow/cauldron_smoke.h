#pragma once

#include "engine/scene/component.h"

class ParticleEmitter;

/// Marks a cauldron's hatching smoke.
class CauldronSmoke : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Follows the Brewlet once it has hatched.
  Ref<ParticleEmitter> trailSmoke;
};
