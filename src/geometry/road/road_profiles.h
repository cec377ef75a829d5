#pragma once

#include <memory>
#include <vector>

#include "foundation/singletons/singleton_asset.h"

class Material;

/// A vertex of a road's cross-section: x across, y up, z along the road.
struct ProfileVertex {
  void Describe(Fields& fields);

  Vec3 point;
  Vec2 uv;
};

/// Vertices that are joined by faces. Seen from the road's start, they run counter-clockwise around it.
struct ProfileStrip {
  void Describe(Fields& fields);

  std::vector<ProfileVertex> list;
};

/// The cross-sections and the material that all roads share.
class RoadProfiles : public SingletonAsset<RoadProfiles> {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  void Init() override {}

  std::shared_ptr<Material> meshMaterial;
  /// The surface. Strips are not joined to each other, so their edges stay crisp.
  std::vector<ProfileStrip> meshDataList;
  /// The quad that closes each end of the surface.
  std::vector<ProfileVertex> meshDataListGlobal;
  /// The collider: one strip, whose last four vertices also close its ends.
  std::vector<ProfileVertex> meshData;
};
