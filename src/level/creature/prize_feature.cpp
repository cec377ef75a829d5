/*
 * Paints a feature's parts from a map of colours by location, setting the main colour of each
 * renderer's material.
 */
#include "level/creature/prize_feature.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

void PrizeFeature::Describe(Fields& fields) {
  fields.Value("location", location);
  fields.Value("theme", theme);
  fields.Value("colorParts", colorParts);
}

void PrizeFeature::SetColors(const std::map<PrizeColorLocation, Color>& assignedColors) {
  for (const PrizeBody::ColorParts& part : colorParts) {
    const auto assigned = assignedColors.find(part.location);
    // A location without an assigned colour is skipped, so its renderers keep their present
    // colour.
    if (assigned == assignedColors.end()) {
      continue;
    }
    for (const Ref<MeshRenderer>& renderer : part.mrs) {
      renderer->OwnMaterial().SetMainColor(assigned->second);
    }
  }
}
