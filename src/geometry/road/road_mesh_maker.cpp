/*
 * Gives each stretch of road its own surface mesh and the shared material, with the strips and the
 * end quad taken from RoadProfiles.
 */
#include "geometry/road/road_mesh_maker.h"

#include "geometry/road/line_tool.h"
#include "level/content/mesh_object.h"

void RoadMeshMaker::OnCreate() {
  // Stretches reads the road from this same object, so one is added if it is absent.
  Owner()->GetOrAdd<LineTool>();
}

void RoadMeshMaker::SetMesh() {
  constexpr float kCapU = 10;
  const std::optional<std::vector<Stretch>> stretches = Stretches();
  if (!stretches) {
    return;
  }
  KeepChildren(meshObjects, stretches->size(), "RoadMeshObject");
  const RoadProfiles& profiles = *RoadProfiles::Instance();
  for (size_t i = 0; i < meshObjects.size(); ++i) {
    SweepBuilder sweep((*stretches)[i], profiles.meshDataList);
    sweep.AddCaps(profiles.meshDataListGlobal, kCapU, kCapU);
    meshObjects[i]->SetMesh(sweep.Finish());
    meshObjects[i]->SetMaterial(profiles.meshMaterial);
  }
}
