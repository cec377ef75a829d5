#pragma once

#include <map>
#include <optional>

#include "foundation/effects/object_pool.h"
#include "foundation/effects/pooled_ps.h"
#include "foundation/singletons/singleton_scene.h"
#include "garden/poi/shrub_object.h"

/// Keeps the models of shrubs, and the effect of clearing them, for use again. Its object stays active.
class GardenPool : public SingletonScene<GardenPool> {
 public:
  void Describe(Fields& fields) override;
  void OnValueChanged() override {}

  /// Fills the pools, unless that has been done.
  void Init();

  /// A model at that place. A type that the catalogue lacks is a fault.
  static Ref<ShrubObject> GetShrub(ShrubType shrubType, Ref<SceneObject> parent, Vec3 position);
  static void ReturnShrub(Ref<ShrubObject> shrubObject);

  static Ref<PooledPS> GetClearingEffect();
  /// With `fadeOut`, its last particles may first finish their flight.
  static void ReturnClearingEffect(Ref<PooledPS> effect, bool fadeOut);

 private:
  void OnCreate() override;
  void OnQuit() override { quit = true; }

  /// Empty once there is nothing to go back to.
  static Ref<GardenPool> OpenPool() { return quit ? nullptr : ExistingInstance(); }
  Routine FadeOut(Ref<PooledPS> effect);

  Ref<PooledPS> clearShrubPfx;

  std::optional<ObjectPool<PooledPS>> clearShrubsPfxs;
  std::map<ShrubType, ObjectPool<ShrubObject>> shrubs;
  bool isInit = false;
  static inline bool quit = false;
};
