/*
 * Lends out shrub models and clearing effects from pools and takes them back for the next user.
 * Init fills one pool per shrub type in the mesh catalogue and one for the effect, and the static
 * methods reach these through the scene's single instance. Taking needs that instance, while
 * giving back goes through OpenPool and does nothing when it is empty.
 */
#include "garden/poi/garden_pool.h"

#include "level/content/mesh_assets.h"

namespace {

constexpr int kStartCount = 5;
constexpr float kFadeOutSeconds = 2;

}  // namespace

void GardenPool::Describe(Fields& fields) {
  fields.Value("clearShrubPfx", clearShrubPfx);
}

void GardenPool::OnCreate() {
  SingletonScene::OnCreate();
  Init();
}

void GardenPool::Init() {
  // The flag is set before the pools are filled, so OnCreate and an outside caller may both call
  // this, in either order.
  if (std::exchange(isInit, true)) {
    return;
  }
  clearShrubsPfxs.emplace(clearShrubPfx, kStartCount, Owner(), true);
  for (const MeshAssets::ShrubMesh& record : MeshAssets::Instance()->shrubs) {
    const Ref<ShrubObject> model = record.shrubObj->Get<ShrubObject>();
    // ReturnShrub finds the pool by the object's own type, so the model is stamped before the pool
    // is made from it.
    model->shrubType = record.shrubType;
    shrubs.try_emplace(record.shrubType, model, kStartCount, Owner(), true);
  }
}

Ref<ShrubObject> GardenPool::GetShrub(ShrubType shrubType, Ref<SceneObject> parent, Vec3 position) {
  const Ref<SceneObject> original = MeshAssets::GetShrub(shrubType)->Owner();
  const Ref<ShrubObject> shrub = Instance()->shrubs.at(shrubType).GetObject();
  shrub->Owner()->SetParent(parent);
  shrub->Owner()->SetPosition(position);
  // It may have been returned in the middle of a tap's punch.
  shrub->Owner()->SetLocalScale(original->LocalScale());
  return shrub;
}

void GardenPool::ReturnShrub(Ref<ShrubObject> shrubObject) {
  const Ref<GardenPool> pool = OpenPool();
  if (pool && shrubObject) {
    pool->shrubs.at(shrubObject->shrubType).ReturnObject(shrubObject);
  }
}

Ref<PooledPS> GardenPool::GetClearingEffect() {
  return Instance()->clearShrubsPfxs->GetObject();
}

void GardenPool::ReturnClearingEffect(Ref<PooledPS> effect, bool fadeOut) {
  const Ref<GardenPool> pool = OpenPool();
  if (!pool || !effect) {
    return;
  }
  if (fadeOut) {
    // The wait runs on the pool, so it does not depend on the caller staying alive.
    pool->StartRoutine(pool->FadeOut(effect));
  } else {
    pool->clearShrubsPfxs->ReturnObject(effect);
  }
}

Routine GardenPool::FadeOut(Ref<PooledPS> effect) {
  effect->StopEmission();
  co_await Wait::Seconds(kFadeOutSeconds);
  clearShrubsPfxs->ReturnObject(effect);
}
