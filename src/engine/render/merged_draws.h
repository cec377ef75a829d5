#pragma once

#include <deque>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

/// The draws of a picture, with small solid meshes of equal materials joined into one. A creature of a
/// dozen moving parts, or a field of shrubs, then takes a few draws. Each triangle of a joined mesh goes
/// to the surface or to the outline, as it faces, and not to both.
class MergedDraws {
 public:
  explicit MergedDraws(const DrawList& list);

  const std::vector<DrawCall>& Calls() const { return calls; }

 private:
  using Group = std::vector<const DrawCall*>;

  DrawCall Join(const Group& group, const View& view);

  std::vector<DrawCall> calls;
  std::deque<Mesh> meshes;
};
