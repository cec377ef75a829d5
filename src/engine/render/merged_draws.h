#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/joined_meshes.h"

/// The draws of a picture, with small solid meshes of equal materials joined into one. A creature of a
/// dozen moving parts, or a field of shrubs, then takes a few draws. Each triangle of a joined mesh goes
/// to the surface or to the outline, as it faces, and not to both. What stands still is joined apart from
/// what moves, so that its joined mesh can be kept for the frames after.
class MergedDraws {
 public:
  /// Joined meshes are taken from `kept` where they are there, and added to it where not.
  MergedDraws(const DrawList& list, JoinedMeshes& kept);

  const std::vector<DrawCall>& Calls() const { return calls; }

 private:
  using Group = std::vector<const DrawCall*>;

  DrawCall Join(const Group& group, const View& view, JoinedMeshes& kept) const;

  std::vector<DrawCall> calls;
};
