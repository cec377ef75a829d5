#include "bake/model/occlusion.h"

namespace bake {
namespace {

void GatherCasters(const Part& part, std::vector<Field>& fields) {
  for (const Solid& solid : part.solids) {
    if (solid.style.occlusion > 0 && solid.style.material != "Unlit") {
      fields.push_back(solid.field);
    }
  }
  for (const Part& inner : part.parts) {
    if (!inner.alone) {
      GatherCasters(inner, fields);
    }
  }
}

}  // namespace

Occlusion::Occlusion(const Part& part) {
  std::vector<Field> fields;
  GatherCasters(part, fields);
  casters = Union(std::move(fields));
}

// In the open, the nearest surface to a point above this one is this one.
float Occlusion::At(Vec3 point, Vec3 normal) const {
  constexpr int kSteps = 4;
  constexpr float kReach = 0.1f;
  // Allows for fields that are only roughly distances.
  constexpr float kSlack = 0.85f;
  if (casters.bounds.IsEmpty()) {
    return 0;
  }
  float shut = 0;
  for (int step = 1; step <= kSteps; ++step) {
    const float height = kReach * Largest(casters.bounds.Size()) * step / kSteps;
    shut += glm::clamp(1 - casters.distance(point + normal * height) / (kSlack * height), 0.0f, 1.0f);
  }
  return shut / kSteps;
}

}  // namespace bake
