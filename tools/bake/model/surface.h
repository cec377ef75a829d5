#pragma once

#include "bake/model/occlusion.h"

namespace bake {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  /// Alpha is 1 in the open, and falls with occlusion.
  Vec4 color;
  Vec4 channels;
  /// The same for all the vertices at a position, so that an outline hull has no gaps.
  Vec3 outline;
  Vec2 uv;
};

/// All of a part that is drawn with one material, about the part's pivot and in the game's space.
struct Surface {
  std::string material;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  bool hasChannels = false;
  bool hasCreases = false;
  bool hasUvs = false;
};

std::vector<Surface> MakeSurfaces(const Part& part, const Occlusion& occlusion);

}  // namespace bake
