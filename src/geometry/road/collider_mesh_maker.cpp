/*
 * Gives each stretch of road its own collider mesh, swept from the single strip in `meshData`.
 */
#include "geometry/road/collider_mesh_maker.h"

#include "engine/physics/collider.h"

void ColliderMeshMaker::SetMesh() {
  const std::optional<std::vector<Stretch>> stretches = Stretches();
  if (!stretches) {
    return;
  }
  KeepChildren(colliders, stretches->size(), "RoadColliderObject");
  const std::vector<ProfileVertex>& profile = RoadProfiles::Instance()->meshData;
  // KeepChildren has matched the list's size to the stretches, so one index serves both.
  for (size_t i = 0; i < colliders.size(); ++i) {
    const Stretch& stretch = (*stretches)[i];
    SweepBuilder sweep(stretch, {ProfileStrip{profile}});
    sweep.AddCaps(profile, 0, static_cast<float>(Count(stretch) - 1));
    colliders[i]->mesh = sweep.Finish();
  }
}
