#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"

/// A closed outline, as indices into a list of points.
using PointLoop = std::vector<int>;

/// Twice the area inside `loop`: positive when it runs counter-clockwise.
float SignedDoubleArea(const std::vector<Vec2>& points, const PointLoop& loop);

/// Fills outlines with counter-clockwise triangles. Counter-clockwise loops are filled and may be concave;
/// a clockwise loop is a hole in the loop around it. Every edge of every loop becomes the edge of exactly one
/// triangle, even where points are collinear or a loop crosses itself, so the result always closes a cut.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& points, std::vector<PointLoop> loops);
