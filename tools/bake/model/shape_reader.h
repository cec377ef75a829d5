#pragma once

#include "bake/model/solid.h"
#include "bake/recipe/value.h"

namespace bake {

/// What surrounds a shape that is being read.
struct Setting {
  Mat4 matrix{1};
  Style style;
  /// Inside a blend, how far its members melt together; negative outside.
  float smooth = -1;
};

/// Turns the shapes of a recipe into solids, and remembers them so that later shapes can stick to them.
class ShapeReader {
 public:
  /// The solids of all the copies of a shape.
  std::vector<Solid> Read(const Value& shape, const Setting& outer);
  /// The solids of one copy, which `own` has placed and styled. None if the object names no shape.
  std::vector<Solid> ReadCopy(const Value& shape, const Setting& own);
  /// The setting of each copy of a shape.
  std::vector<Setting> ReadSettings(const Value& shape, const Setting& outer) const;

 private:
  std::vector<Solid> ReadBody(const Value& shape, const Setting& own);
  std::vector<Solid> ReadList(const Value& list, const Setting& outer);
  Solid ReadBlend(const Value& list, const Value& shape, const Setting& own);

  std::vector<Field> ground;
};

}  // namespace bake
