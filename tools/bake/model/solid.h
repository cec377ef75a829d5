#pragma once

#include <memory>
#include <string>

#include "bake/mesh/layer.h"
#include "bake/mesh/surface_net.h"

namespace bake {

enum class Mapping { None, Front, Top, Around };

/// What a shape hands down to the shapes and parts in it.
struct Style {
  Coat coat;
  std::string material = "Prop";
  /// How strongly occlusion darkens it.
  float occlusion = 1;
  /// Multiplies the number of segments across it.
  float detail = 1;
  bool faceted = false;
  Mapping mapping = Mapping::None;
  /// The longest that an edge may be, for shaders that move vertices.
  float grid = kFar;
};

/// One closed, painted surface, in the space of the whole model.
struct Solid {
  enum class Role { Add, Cut, Keep };

  Field field;
  /// The bare mesh for a tolerance. If this is empty, the mesh is found from the field.
  std::function<Mesh(float)> tessellate;
  Style style;
  std::vector<Layer> layers;

  /// In a blend: what it does to the shapes before it, and over what distance they melt together.
  Role role = Role::Add;
  float smooth = 0;

  /// The size of the grid that its field is sampled on; 0 to choose one.
  float cell = 0;
  std::shared_ptr<SurfaceNet> net;

  /// The painted mesh, true to within `tolerance`.
  Mesh Build(float tolerance, float modelSize);
};

}  // namespace bake
