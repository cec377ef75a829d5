/*
 * Finds the food along the knife's edge with a few stacked rays, then slices each piece found with
 * one upright plane through the edge.
 */
#include "level/ingredients/stations/knife.h"

#include "engine/core/lists.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "level/ingredients/stations/slice_object.h"

namespace {

constexpr int kRays = 3;
constexpr float kRaySpacing = 0.2f;

int nextSliceId = 0;

}  // namespace

void Knife::Describe(Fields& fields) {
  fields.Value("tipPivot", tipPivot);
  fields.Value("basePivot", basePivot);
  fields.Value("chopPfx", chopPfx);
}

void Knife::AttemptCut() {
  const Vec3 base = basePivot->Position();
  const Vec3 along = Normalized(tipPivot->Position() - base);
  const Plane blade = Plane::Through(base, Normalized(Cross(kUp, along)));

  std::vector<Ref<SliceObject>> struck;
  // Rays start 0, 0.2 and 0.4 above the base, to meet both low and tall food.
  for (int i = 0; i < kRays; ++i) {
    for (const RayHit& hit :
         Physics::CastRayAll({base + kUp * (kRaySpacing * static_cast<float>(i)), along})) {
      const Ref<SliceObject> food = hit.collider->Get<SliceObject>();
      if (food && !Contains(struck, food)) {
        struck.push_back(food);
      }
    }
  }
  // Slices only after all rays are cast, so that new pieces are not struck by the same chop. Each
  // food gets its own id.
  for (const Ref<SliceObject>& food : struck) {
    food->Slice(blade, nextSliceId++, {});
  }
  if (chopPfx && !struck.empty()) {
    chopPfx->Play();
  }
}
