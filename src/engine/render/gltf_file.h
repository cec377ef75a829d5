#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

/// A node of a glTF file with those below it, converted to the game's left-handed space.
struct GltfNode {
  std::string name;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  /// Without vertices for a part that only marks a place.
  MeshData mesh;
  /// The material's name for each sub-mesh.
  std::vector<std::string> materials;
  std::vector<GltfNode> children;
};

/// Reads the bytes of a .glb file. Several roots are gathered under one without a name. Throws
/// `std::runtime_error` for a file that is damaged or uses what is not supported.
GltfNode ReadGltf(const std::string& bytes);
