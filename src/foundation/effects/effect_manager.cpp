/*
 * Keeps inactive copies of effect prefabs and lends them out by name. The first frame fills the
 * pool; a play takes a copy off the list, places it, activates it and starts its particles, and
 * `Park` puts it back. A copy in use is not on the list, so the pool's size limits how many can
 * play at once. `SpawnEffect` goes around all this and instantiates the prefab directly.
 */
#include "foundation/effects/effect_manager.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/particles/particle_emitter.h"
#include "foundation/effects/pooled_effect.h"

void EffectManager::Effect::Describe(Fields& fields) {
  fields.Value("effectName", effectName);
  fields.Value("effectPrefab", effectPrefab);
  fields.Value("lifeTime", lifeTime);
  fields.Value("isPoolObject", isPoolObject);
  fields.Value("poolCount", poolCount);
}

void EffectManager::Describe(Fields& fields) {
  fields.Value("effects", effects);
  fields.Value("fxPool", fxPool);
  fields.Value("poolParent", poolParent);
}

void EffectManager::OnFirstFrame() {
  InitPool();
}

void EffectManager::InitPool() {
  if (!poolParent) {
    poolParent = SceneObject::Create("EffectsPool");
  }
  // The exchange empties the list before the old copies are destroyed, so the loop below fills a
  // fresh one. Copies that are out playing are not listed and so are not destroyed here.
  for (const Ref<PooledEffect>& stale : std::exchange(fxPool, {})) {
    Destroy(stale->Owner());
  }
  for (const Effect& effect : effects) {
    // An effect that is not pooled, or has a count of 0 or less, gets no copies and can only be
    // had through `SpawnEffect`.
    for (int i = 0; effect.isPoolObject && i < effect.poolCount; ++i) {
      const Ref<PooledEffect> copy = Instantiate(effect.effectPrefab)->Add<PooledEffect>();
      fxPool.push_back(copy);
      copy->Owner()->SetActive(false);
      copy->Owner()->SetParent(poolParent);
      copy->effectType = effect;
    }
  }
}

void EffectManager::Park(Ref<PooledEffect> copy) {
  // Listed twice, one copy would be handed out to two plays at once, and the first would jump away.
  if (!Contains(fxPool, copy)) {
    fxPool.push_back(copy);
  }
  // A play may have given the copy another parent; coming back under the pool's parent frees it
  // from that object.
  copy->Owner()->SetParent(poolParent);
  copy->Owner()->SetActive(false);
}

const EffectManager::Effect* EffectManager::FindEffect(const std::string& effectName) const {
  // The name must match exactly, and of two effects with the same name the first is used.
  const auto found = std::ranges::find(effects, effectName, &Effect::effectName);
  return found == effects.end() ? nullptr : &*found;
}

Ref<PooledEffect> EffectManager::GetEffectFromPool(const std::string& effectName) {
  EffectManager& manager = Service();
  // An unknown name is only logged here. The search still runs, and when it finds nothing either,
  // a second error follows and the result is empty.
  if (!manager.FindEffect(effectName)) {
    LogError("Could not find effect by name : '" + effectName + "' ,in the pool or pool");
  }
  // The ref is held by value because the removal shifts the list, and a reference into it would
  // then name another entry. Returning straight after the removal also keeps the loop from going
  // on with iterators that are no longer valid.
  for (const Ref<PooledEffect> copy : manager.fxPool) {
    // This compares the copy's own name, not the `effectName` of its record, so the two have to
    // agree for a copy to be found.
    if (copy && copy->Name() == effectName) {
      RemoveFirst(manager.fxPool, copy);
      return copy;
    }
  }
  LogError("Effect pool is empty, add more of:" + effectName);
  return nullptr;
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position) {
  if (const Ref<PooledEffect> copy = GetEffectFromPool(effectName)) {
    // The copy is placed while still inactive, so that it does not start at the spot where it was
    // parked.
    copy->Owner()->SetPosition(position);
    copy->Owner()->SetActive(true);
    // Calls `Play` where the other overloads call `PlayParticles`; this is the one that goes with
    // a timed return to the pool.
    copy->Play();
  }
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Quat rotation) {
  if (const Ref<SceneObject> copy = PlayTurned(effectName, position, rotation)) {
    // `PlayTurned` has set the rotation relative to the pool's parent. Setting it again in world
    // space makes the result independent of how that parent is turned.
    copy->SetRotation(rotation);
  }
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation) {
  PlayTurned(effectName, position, Euler(localRotation));
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Vec3 localRotation,
                               Ref<SceneObject> parent) {
  PlayEffect(effectName, position, Euler(localRotation), parent);
}

void EffectManager::PlayEffect(const std::string& effectName, Vec3 position, Quat rotation,
                               Ref<SceneObject> parent) {
  if (const Ref<SceneObject> copy = PlayTurned(effectName, position, rotation)) {
    // Position and rotation are applied while the copy is still under the pool's parent, and it
    // changes parent only once it is playing.
    copy->SetParent(parent);
  }
}

Ref<SceneObject> EffectManager::PlayTurned(const std::string& effectName, Vec3 position, Quat localRotation) {
  const Ref<PooledEffect> copy = GetEffectFromPool(effectName);
  if (!copy) {
    return nullptr;
  }
  const Ref<SceneObject> object = copy->Owner();
  object->SetPosition(position);
  object->SetLocalRotation(localRotation);
  object->SetActive(true);
  copy->PlayParticles();
  return object;
}

Ref<SceneObject> EffectManager::SpawnEffect(const std::string& effectName) {
  const Effect* effect = Service().FindEffect(effectName);
  if (!effect) {
    LogError("No effect named:" + effectName +
             ". Doublecheck spelling and references in the EffectManager prefab");
    return nullptr;
  }
  // Nothing here keeps hold of the new copy, so removing it is up to the caller.
  return Instantiate(effect->effectPrefab);
}

void EffectManager::AddToPool(Ref<PooledEffect> objectToAdd) {
  Service().Park(objectToAdd);
}

void EffectManager::ToggleEmission(Ref<ParticleEmitter> ps) {
  // The new state is the opposite of what `ps` is doing now, and its children are not touched.
  ToggleEmission(ps, !ps->IsEmitting());
}

void EffectManager::ToggleEmission(Ref<ParticleEmitter> ps, bool enabled) {
  CheckSingltonExists();
  ps->SetEmitting(enabled);
}

void EffectManager::ToggleEmission(Ref<ParticleEmitter> ps, bool enabled, bool applyToChildren) {
  ToggleEmission(ps, enabled);
  if (applyToChildren) {
    for (const Ref<ParticleEmitter>& emitter : ps->Owner()->GetAllInChildren<ParticleEmitter>()) {
      // The children take the state that was asked for, whatever they were doing, so a mixed group
      // ends up alike.
      emitter->SetEmitting(enabled);
    }
  }
}
