#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class ParticleEmitter;
class SceneObject;

/// One particle's arrival at a collider, or at its emitter's target.
struct ParticleHit {
  Ref<ParticleEmitter> emitter;
  /// The collider's object, or the target.
  Ref<SceneObject> other;
  /// In world space.
  Vec3 point;
};

/// A mix-in for a component on the emitter's object, or on the object that is hit: both hear of each hit.
class ParticleListener {
 public:
  virtual ~ParticleListener() = default;

  virtual void OnParticleHit(const ParticleHit& hit) = 0;
};
