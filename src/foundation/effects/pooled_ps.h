#pragma once

#include <vector>

#include "foundation/effects/pooled_object.h"

class ParticleEmitter;

/// A pooled particle effect, which emits from when it is handed out.
class PooledPS : public PooledObject {
 public:
  void OnInitPoolObj() override;

  /// The system on its own object.
  Ref<ParticleEmitter> Ps();
  /// Whether any system that it had when handed out is playing.
  bool IsPlaying() const;
  // These reach every system on and below its object, active or not.
  void StartEmission();
  void StopEmission();

 private:
  void SetEmitting(bool emitting);

  Ref<ParticleEmitter> ps;
  std::vector<Ref<ParticleEmitter>> pss;
};
