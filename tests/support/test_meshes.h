#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

/// Turns a profile of (radius, height) points about the y axis. A profile that runs up the outside faces
/// outward. Every triangle has vertices of its own, as a mesh has along its seams.
MeshData Lathe(const std::vector<Vec2>& profile, int sides);

/// A closed cube of side 2 about the origin.
MeshData CubeMesh();

/// Whether every edge, taken by the positions of its ends, is run through as often one way as the other.
bool IsClosed(const MeshData& mesh);
