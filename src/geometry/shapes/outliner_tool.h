#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/maths.h"

class Mesh;

/// Turns a loop of points into a flat strip of a given thickness, in the plane z = 0 and facing -z. A loop of
/// fewer than two points gives an empty mesh.
class OutlinerTool {
 public:
  using Shape = std::vector<Vec2>;

  /// Wraps an index into [0, count).
  static int LoopIdx(int i, int count);

  /// Mitred: one pair of vertices for each point. The texture repeats about once a unit. With no `mesh` it
  /// makes one.
  static std::shared_ptr<Mesh> GetOutlineMesh(const Shape& shape, float thickness, std::shared_ptr<Mesh> mesh,
                                              bool addUvs = false, bool closeEnd = true);
  /// Mitred and coloured. This one is always closed; here it is `closeEnd` that asks for uvs.
  static std::shared_ptr<Mesh> GetOutlineMesh(const Shape& shape, float thickness, std::shared_ptr<Mesh> mesh,
                                              Color color, bool addUvs = false, bool closeEnd = true);
  /// A separate quad for each edge, along which the texture repeats about every `unitsPrLoop`.
  static void GetSplitOutlineMesh(const Shape& shape, float thickness, Mesh& mesh, Color color,
                                  float unitsPrLoop = 1);
  /// Mitred, but bevelled at corners sharper than 60 degrees.
  static void NewOulineMeshAlgo(const Shape& shape, float thickness, Mesh& mesh, Color color);

 private:
  /// Adds a pair, left one first, and joins it to the next pair; the last pair joins the first.
  static void AddQuad(Vec2 p1, Vec2 p2, std::vector<Vec3>& verts, std::vector<uint32_t>& tris, bool isLast);
};
