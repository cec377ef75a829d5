#pragma once

#include "geometry/road/road_sweep.h"

class MeshCollider;

/// Sweeps the collider of the road on its object.
class ColliderMeshMaker : public RoadSweep {
 public:
  void SetMesh() override;

  const std::vector<Ref<MeshCollider>>& Colliders() const { return colliders; }

 private:
  std::vector<Ref<MeshCollider>> colliders;
};
