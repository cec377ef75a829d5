#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/self_creating.h"

class ParticleEmitter;
class PooledEffect;

/// Plays particle effects by name, from a pool of a fixed size.
class EffectManager : public SelfCreating<EffectManager> {
 public:
  struct Effect {
    void Describe(Fields& fields);

    std::string effectName;
    Ref<SceneObject> effectPrefab;
    /// Above 0, a copy that is played by position alone goes back to the pool after this many seconds.
    float lifeTime = 0;
    bool isPoolObject = false;
    int poolCount = 0;
  };

  void Describe(Fields& fields) override;

  /// Never makes one.
  static Ref<EffectManager> Instance() { return instance; }

  static void PlayEffect(const std::string& effectName, Vec3 position);
  // A copy that is played by one of these stays out until it is given to `AddToPool`.
  static void PlayEffect(const std::string& effectName, Vec3 position, Quat rotation);
  static void PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation);
  static void PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation,
                         Ref<SceneObject> parent);
  static void PlayEffect(const std::string& effectName, Vec3 position, Quat rotation,
                         Ref<SceneObject> parent);

  /// A fresh copy that has nothing to do with the pool. With no manager yet, one is made first.
  static Ref<SceneObject> SpawnEffect(const std::string& effectName);
  static void AddToPool(Ref<PooledEffect> objectToAdd);

  static void ToggleEmission(Ref<ParticleEmitter> ps);
  static void ToggleEmission(Ref<ParticleEmitter> ps, bool enabled);
  /// Without `applyToChildren`, only `ps`.
  static void ToggleEmission(Ref<ParticleEmitter> ps, bool enabled, bool applyToChildren);

 private:
  void OnFirstFrame() override;

  /// Fills the pool anew, on the first frame. A copy keeps the name that it was made with, and is found by
  /// it.
  void InitPool();
  void Park(Ref<PooledEffect> copy);
  const Effect* FindEffect(const std::string& effectName) const;
  static Ref<PooledEffect> GetEffectFromPool(const std::string& effectName);
  /// Takes a copy and starts it with the given local rotation.
  static Ref<SceneObject> PlayTurned(const std::string& effectName, Vec3 position, Quat localRotation);

  std::vector<Effect> effects;
  std::vector<Ref<PooledEffect>> fxPool;
  Ref<SceneObject> poolParent;
};
