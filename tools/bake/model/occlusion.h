#pragma once

#include "bake/model/part.h"

namespace bake {

/// Tells how shut in a place on a model is by the solids around it.
class Occlusion {
 public:
  /// Takes the solids of a part and of the parts in it, except those that are unlit or stand alone.
  explicit Occlusion(const Part& part);

  /// From 0 in the open to 1 deep in a crease.
  float At(Vec3 point, Vec3 normal) const;

 private:
  Field casters;
};

}  // namespace bake
