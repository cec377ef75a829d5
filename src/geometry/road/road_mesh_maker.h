#pragma once

#include "geometry/road/road_sweep.h"

class MeshObject;

/// Sweeps the surface of the road on its object.
class RoadMeshMaker : public RoadSweep {
 public:
  using MeshData = ProfileVertex;
  using MeshDataList = ProfileStrip;

  void SetMesh() override;
  /// Nothing to do: each rebuild sets the material.
  void UpdateMaterial() {}

  const std::vector<Ref<MeshObject>>& MeshObjects() const { return meshObjects; }

 private:
  void OnCreate() override;

  std::vector<Ref<MeshObject>> meshObjects;
};
