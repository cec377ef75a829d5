#pragma once

#include "foundation/effects/effect_manager.h"

/// Sits on each copy in the EffectManager's pool, and takes it back there when its time is up.
class PooledEffect : public Component {
 public:
  /// Plays its particles and starts the countdown, anew if one is running.
  void Play();
  void PlayParticles();
  void ReturnToPool();

  EffectManager::Effect effectType;

 private:
  Routine CountDownToReturnToPool(float timer);
};
