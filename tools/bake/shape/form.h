#pragma once

#include "bake/mesh/field.h"
#include "bake/mesh/mesh.h"
#include "bake/recipe/value.h"

namespace bake {

/// Bare geometry, both as a field, for blending, painting and occlusion, and as a mesh.
struct Form {
  Field field;
  /// The mesh for a tolerance. If this is empty, the mesh is found from the field.
  std::function<Mesh(float)> tessellate;
};

/// Each reader takes the value of the key that names the form, and the object that holds that key.
Form ReadSphere(const Value& value, const Value& shape);
Form ReadTorus(const Value& value, const Value& shape);
Form ReadCylinder(const Value& value, const Value& shape);
Form ReadCone(const Value& value, const Value& shape);
Form ReadLathe(const Value& value, const Value& shape);
Form ReadCrystal(const Value& value, const Value& shape);
Form ReadRock(const Value& value, const Value& shape);
Form ReadDisc(const Value& value, const Value& shape);
Form ReadBox(const Value& value, const Value& shape);
Form ReadPlane(const Value& value, const Value& shape);
Form ReadExtrusion(const Value& value, const Value& shape);
Form ReadPuff(const Value& value, const Value& shape);
Form ReadCapsule(const Value& value, const Value& shape);
Form ReadTube(const Value& value, const Value& shape);

/// Sizes, each of which must be above 0.
Vec2 ReadSize2(const Value& value);
Vec3 ReadSize3(const Value& value);

}  // namespace bake
