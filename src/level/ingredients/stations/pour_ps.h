#pragma once

#include "engine/particles/particle_listener.h"
#include "engine/scene/component.h"

class PourIngredient;

/// On a bottle's stream: counts the drops that reach the liquid, raises it, and tells the bottle when it is
/// empty. Each hit is reported on its own, so it keeps neither its particle system nor a buffer of collision
/// events.
class PourPs : public Component, public ParticleListener {
 public:
  void Describe(Fields& fields) override;
  void OnParticleHit(const ParticleHit& hit) override;

  /// The bottle sets both on its first frame.
  float totalVolume = 0.4f;
  int particlesToEmpty = 100;

 private:
  void OnFirstFrame() override;

  Ref<PourIngredient> pourIngredient;
  int particleHits = 0;
  bool isDone = false;
};
