/*
 * Finds which form an object describes by looking for the known keys in turn, and hands the key's
 * value and the object to that form's reader.
 */
#include "bake/shape/form_reader.h"

namespace bake {
namespace {

struct FormKind {
  std::string_view key;
  Form (*read)(const Value& value, const Value& shape);
};

// The order matters if an object has two of these keys: the earlier entry wins.
constexpr FormKind kKinds[] = {
    {"sphere", ReadSphere},     {"box", ReadBox},   {"capsule", ReadCapsule}, {"tube", ReadTube},
    {"cylinder", ReadCylinder}, {"cone", ReadCone}, {"torus", ReadTorus},     {"lathe", ReadLathe},
    {"extrude", ReadExtrusion}, {"puff", ReadPuff}, {"crystal", ReadCrystal}, {"rock", ReadRock},
    {"plane", ReadPlane},       {"disc", ReadDisc},
};

}  // namespace

std::optional<Form> ReadForm(const Value& shape) {
  for (const FormKind& kind : kKinds) {
    if (const Value* value = shape.Find(kind.key)) {
      return kind.read(*value, shape);
    }
  }
  return std::nullopt;
}

}  // namespace bake
