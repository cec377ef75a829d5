#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/render/mesh_data.h"

/// What is left of a mesh on each side of a plane. `front` is the side that the plane's normal points to.
struct MeshHalves {
  MeshData front;
  MeshData back;
};

/// Cuts a closed mesh in two and closes both halves with caps painted `capColor`, which join the last
/// sub-mesh. Nothing when the plane misses the mesh.
std::optional<MeshHalves> CutMesh(const MeshData& mesh, Plane plane, Color capColor);

/// The volume inside a closed mesh.
float EnclosedVolume(const MeshData& mesh);
