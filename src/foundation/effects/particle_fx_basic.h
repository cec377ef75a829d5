#pragma once

#include <functional>

#include "foundation/effects/pooled_object.h"

class ParticleEmitter;

/// A pooled particle effect that says when it has played out. It says so once, and then disables itself.
class ParticleFXBasic : public PooledObject {
 public:
  using ReturnAction = std::function<void(Ref<ParticleFXBasic>)>;

  void Init(ReturnAction action) { returnAction = std::move(action); }
  /// From the start, with no particles left over.
  void Play();
  void Stop();
  /// The system on its own object.
  Ref<ParticleEmitter> Ps();

 private:
  void OnFrame() override;

  ReturnAction returnAction;
  Ref<ParticleEmitter> ps;
};
