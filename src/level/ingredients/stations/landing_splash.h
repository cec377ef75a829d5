#pragma once

#include <vector>

#include "engine/particles/particle_listener.h"
#include "engine/scene/component.h"

/// Beside a particle emitter: wherever one of its particles lands, each of `effects` makes one particle.
class LandingSplash : public Component, public ParticleListener {
 public:
  void Describe(Fields& fields) override;
  void OnParticleHit(const ParticleHit& hit) override;

 private:
  std::vector<Ref<ParticleEmitter>> effects;
};
