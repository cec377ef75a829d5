/*
 * Lights enter the shared list in OnCreate and leave it in OnDestroy, which keeps its raw pointers
 * from outliving the components they point to.
 */
#include "engine/render/light.h"

namespace {

std::vector<Light*> lights;

}  // namespace

void Light::Describe(Fields& fields) {
  fields.Value("kind", kind);
  fields.Value("color", color);
  fields.Value("intensity", intensity);
  fields.Value("range", range);
  fields.Value("followsCamera", followsCamera);
}

const std::vector<Light*>& Light::All() {
  return lights;
}

void Light::OnCreate() {
  lights.push_back(this);
}

void Light::OnDestroy() {
  std::erase(lights, this);
}
