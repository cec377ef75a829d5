/*
 * Checks the pools that lend out copies of effect templates and take them back. ObjectPool is
 * tested directly with its list of unused copies, and EffectManager through static calls that look
 * a copy up by name, place it and return it after its lifetime. Messages in the log are part of
 * what is checked, since a request that cannot be met is logged rather than raised as an error.
 */
#include "engine/particles/particle_emitter.h"
#include "foundation/effects/object_pool.h"
#include "foundation/effects/particle_fx_basic.h"
#include "foundation/effects/pooled_effect.h"
#include "foundation/effects/pooled_ps.h"
#include "foundation/kit_test.h"

using testing::ElementsAre;

class PoolsTest : public KitTest {
 protected:
  // The templates are written as content here so that the timings are known. Spark emits for 0.2 s
  // and its particles live for 0.2 s, so it is over after about 0.4 s. The effect named Miss uses
  // the prefab Flare on purpose, so that the two names differ.
  PoolsTest() {
    WriteContent("templates/Spark.json", R"({"components": {"PooledPS": {}, "ParticleFXBasic": {},
      "ParticleEmitter": {"loop": false, "duration": 0.2, "rate": 50, "lifetime": 0.2}}})");
    WriteContent("templates/Flare.json",
                 R"({"components": {"ParticleEmitter": {"duration": 0.2, "rate": 50}}})");
    WriteContent("templates/EffectManager.json", R"({"components": {"EffectManager": {"effects": [
      {"effectName": "Spark", "effectPrefab": "@Spark", "lifeTime": 2, "isPoolObject": true, "poolCount": 1},
      {"effectName": "Miss", "effectPrefab": "@Flare", "isPoolObject": true, "poolCount": 1}]}}})");
  }

  Ref<SceneObject> pivot = SceneObject::Create("Pivot");
};

TEST_F(PoolsTest, CopiesAreHandedOutOldestFirstAndListedOnce) {
  ObjectPool<PooledPS> pool(Content::Template<PooledPS>("Spark"), 1, pivot, true);
  const Ref<PooledPS> a = pool.GetObject();
  const Ref<PooledPS> b = pool.GetObject();
  const Ref<PooledPS> c = pool.GetObject();
  EXPECT_TRUE(a->Owner()->IsActive() && !a->Owner()->Parent() && a->IsPlaying());

  pool.ForceReturnAllObjects();
  // Returning them all puts the newest copy at the front.
  EXPECT_THAT(pool.UnusedObjects(), ElementsAre(c, b, a));
  EXPECT_TRUE(!a->Owner()->IsActive() && a->Owner()->Parent() == pivot);

  const Ref<PooledPS> stranger = Instantiate(Content::Template<PooledPS>("Spark"));
  pool.ReturnObject(c);
  // A second return of c is logged and not listed again, while the stranger is logged but still
  // joins the list.
  pool.ReturnObject(stranger);
  EXPECT_THAT(pool.UnusedObjects(), ElementsAre(c, b, a, stranger));
  EXPECT_EQ(TimesLogged("Returned object already in unused?"), 1);
  EXPECT_EQ(TimesLogged("Returned object does not belong to this pool?"), 1);

  Destroy(b->Owner());
  RunFrames();
  // Copies are taken from the front of the list, and b, destroyed by now, is passed over.
  EXPECT_EQ(pool.GetObject(), c);
  EXPECT_EQ(pool.GetObject(), a);
}

TEST_F(PoolsTest, ABasicEffectSaysOnceThatItHasPlayedOut) {
  ObjectPool<ParticleFXBasic> pool(Content::Template<ParticleFXBasic>("Spark"), 0, pivot, false);
  const Ref<ParticleFXBasic> effect = pool.GetObject();
  int returns = 0;
  effect->Init([&](Ref<ParticleFXBasic>) { ++returns; });
  effect->Play();
  // Emission is just ending, but the last particles still live, so the effect has not played out
  // yet.
  RunSeconds(0.2);
  EXPECT_EQ(returns, 0);
  RunSeconds(1);
  EXPECT_EQ(returns, 1);
}

TEST_F(PoolsTest, ThePoolIsFilledOnTheFirstFrameAndCopiesAreFoundByTheNameTheyWereMadeWith) {
  // This first call brings the manager into being, but its pools are filled only on its first
  // frame, so there is no copy to play yet.
  EffectManager::PlayEffect("Spark", Vec3(0));
  EXPECT_TRUE(WasLogged("Effect pool is empty, add more of:Spark"));
  EXPECT_FALSE(Scenes::Find<PooledEffect>(Inactive::Include));
  RunFrames();

  // Miss is a known effect, but its copy carries the name of the prefab, so the search for a free
  // one fails.
  EffectManager::PlayEffect("Miss", Vec3(0));
  EXPECT_TRUE(WasLogged("Effect pool is empty, add more of:Miss"));
  EXPECT_FALSE(WasLogged("Could not find effect by name"));
  // The reverse case: no effect is called Flare, which is logged, yet a copy of that name is found
  // and played.
  EffectManager::PlayEffect("Flare", {1, 2, 3});
  EXPECT_TRUE(WasLogged("Could not find effect by name : 'Flare' ,in the pool or pool"));
  const Ref<PooledEffect> flare = Scenes::Find<PooledEffect>();
  ASSERT_TRUE(flare);
  EXPECT_EQ(flare->Name(), "Flare");
  EXPECT_THAT(flare->Owner()->Position(), IsAt(1, 2, 3));
}

TEST_F(PoolsTest, AnEffectComesBackAfterItsLifeTimeAndIsListedOnce) {
  EffectManager::CheckSingltonExists();
  RunFrames();
  EffectManager::PlayEffect("Spark", {1, 2, 3});
  const Ref<PooledEffect> copy = Scenes::Find<PooledEffect>();
  ASSERT_TRUE(copy);
  RunSeconds(0.1);
  EXPECT_THAT(copy->Owner()->Position(), IsAt(1, 2, 3));
  EXPECT_GT(copy->Get<ParticleEmitter>()->ParticleCount(), 0);
  // Together with the 0.1 s above this passes the lifetime of 2 s.
  RunSeconds(2);
  EXPECT_FALSE(copy->Owner()->IsActive());

  // The copy is already back, so this second return must not list it twice. If it did, the second
  // play below would find it instead of an empty pool.
  copy->ReturnToPool();
  EffectManager::PlayEffect("Spark", Vec3(0), Vec3(0, 90, 0), pivot);
  EXPECT_FALSE(WasLogged("Effect pool is empty"));
  EffectManager::PlayEffect("Spark", Vec3(0));
  EXPECT_TRUE(WasLogged("Effect pool is empty, add more of:Spark"));
  RunSeconds(3);
  // 3 s is longer than the lifetime, yet the copy played under a parent stays active there.
  EXPECT_TRUE(copy->Owner()->IsActive() && copy->Owner()->Parent() == pivot);
}
