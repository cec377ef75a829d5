#pragma once

#include "bake/model/solid.h"
#include "bake/recipe/value.h"

namespace bake {

/// A named piece of a model, which the game can move about its pivot.
struct Part {
  std::string name;
  const Value* recipe = nullptr;
  /// In the space of the whole model, like its solids.
  Vec3 pivot;
  /// The most triangles for this part and for those in it that have no budget of their own; 0 for none.
  int triangles = 0;
  /// Whether it and the rest of the model leave each other out of their occlusion.
  bool alone = false;
  std::vector<Solid> solids;
  /// One for each solid, once the model is meshed.
  std::vector<Mesh> meshes;
  std::vector<Part> parts;

  /// Of its solids and of the parts in it.
  Box Bounds() const;
};

/// Reads a whole recipe as the outermost part.
Part ReadModel(const std::string& name, const Value& recipe);

}  // namespace bake
