#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_data.h"
#include "geometry/road/road_profiles.h"
#include "geometry/road/shape_point.h"

class Mesh;

/// The samples of a road from one gap to the next.
using Stretch = std::vector<ShapePoint::PathPoint>;

/// Builds the mesh of one stretch. One with no samples gives an empty mesh.
class SweepBuilder {
 public:
  /// Places a ring of the profile at each sample, and joins it to the ring before. A vertex's u is that of
  /// the profile times the ring's number.
  SweepBuilder(const Stretch& samples, const std::vector<ProfileStrip>& profile);

  /// Places the profile at each end, with its u multiplied, and fills its last four vertices. Both caps are
  /// wound alike, so the one at the far end faces inwards.
  void AddCaps(const std::vector<ProfileVertex>& profile, float startU, float endU);
  std::shared_ptr<Mesh> Finish();

 private:
  void Place(const std::vector<ProfileVertex>& profile, const ShapePoint::PathPoint& sample, float u);
  /// Joins the strip that was placed last to its twin, `ringSize` vertices earlier.
  void JoinLastStrip(uint32_t stripSize, uint32_t ringSize);

  const Stretch& stretch;
  MeshData data;
};
