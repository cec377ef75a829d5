/*
 * Names the geometry types to the TypeRegistry in two groups, the last of the lists that
 * RegisterGameTypes runs before it adds the content rules.
 */
#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "geometry/meshtools/build_wave_texture.h"
#include "geometry/meshtools/mesh_build.h"
#include "geometry/road/collider_mesh_maker.h"
#include "geometry/road/line_tool.h"
#include "geometry/road/road_mesh_maker.h"
#include "geometry/road/road_profiles.h"
#include "geometry/shapes/shape_tool.h"

namespace {

void RegisterRoads() {
  TypeRegistry::Add<ColliderMeshMaker>();
  TypeRegistry::Add<LineTool>();
  TypeRegistry::Add<RoadMeshMaker>();
  TypeRegistry::Add<RoadProfiles>();
}

// Joins the meshtools and shapes folders; the road folder has a group to itself.
void RegisterShapesAndMeshTools() {
  TypeRegistry::Add<BuildWaveTexture>();
  TypeRegistry::Add<MeshBuild>();
  TypeRegistry::Add<ShapeTool>();
}

}  // namespace

void RegisterGeometryTypes() {
  RegisterShapesAndMeshTools();
  RegisterRoads();
}
