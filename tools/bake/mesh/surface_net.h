#pragma once

#include <unordered_map>

#include "bake/mesh/field.h"
#include "bake/mesh/mesh.h"

namespace bake {

/// The closed surface of a field, found once on a grid, from which lighter meshes are taken.
class SurfaceNet {
 public:
  SurfaceNet(Field field, float cell);

  /// The surface, simplified as far as `tolerance` allows.
  Mesh Simplified(float tolerance) const;

 private:
  size_t Index(glm::ivec3 node) const { return (size_t(node.z) * size.y + node.y) * size.x + node.x; }
  Vec3 Position(Vec3 node) const { return origin + node * cell; }
  void Sample();
  void SampleBlock(glm::ivec3 first);
  void Connect(glm::ivec3 node, int axis);
  uint32_t PointIn(glm::ivec3 cube, glm::ivec3 insideNode);
  Vec3 Settle(Vec3 point) const;
  void SharpenCreases(Mesh& mesh) const;

  Field field;
  float cell;
  Vec3 origin;
  glm::ivec3 size;
  std::vector<float> samples;
  std::unordered_map<size_t, uint32_t> pointOfSheet;
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
};

}  // namespace bake
