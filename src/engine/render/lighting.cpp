/*
 * Starts from the studio light and overwrites what the scene's lights decide. Of each kind, the
 * first running light in Light::All() wins.
 */
#include "engine/render/lighting.h"

#include "engine/render/light.h"
#include "engine/render/view.h"

namespace {

const Light* FindShining(LightKind kind) {
  const auto found = std::ranges::find_if(
      Light::All(), [kind](const Light* light) { return light->kind == kind && light->IsRunning(); });
  return found != Light::All().end() ? *found : nullptr;
}

bool IsActiveMainLight(const Light* light) {
  return light->kind == LightKind::Main && light->Owner()->IsActiveInHierarchy();
}

Vec3 ColorOf(const Light& light) {
  return {light.color.r, light.color.g, light.color.b};
}

}  // namespace

Lighting Lighting::Studio(const View& view) {
  return {.toLight = Normalized(-0.42f * view.right + 0.48f * view.up - 0.77f * view.forward)};
}

Lighting Lighting::OfScene(const View& view) {
  Lighting lighting = Studio(view);
  if (const Light* main = FindShining(LightKind::Main)) {
    lighting.color = ColorOf(*main);
    lighting.intensity = main->intensity;
    if (!main->followsCamera) {
      // Turned round, because `toLight` points towards the light and not the way it shines.
      lighting.toLight = -main->Owner()->Forward();
    }
  } else if (std::ranges::any_of(Light::All(), IsActiveMainLight)) {
    // Only a main light whose object is active, though it does not itself run, brings darkness.
    // One on an inactive object counts as absent, and the studio light stays.
    lighting.intensity = 0;
  }
  if (const Light* point = FindShining(LightKind::Point); point != nullptr && point->range > 0) {
    lighting.pointPosition = point->Owner()->Position();
    lighting.pointRange = point->range;
    lighting.pointColor = ColorOf(*point) * point->intensity;
  }
  return lighting;
}
