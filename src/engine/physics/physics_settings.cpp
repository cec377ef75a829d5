/*
 * Loads the authored physics settings once and turns their layer rules into a table with one row
 * of touchable layers for each layer. The table is built at the first query and then kept.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/content.h"

void PhysicsSettings::LayerRule::Describe(Fields& fields) {
  fields.Value("layers", layers);
  fields.Value("touches", touches);
}

const PhysicsSettings& PhysicsSettings::Get() {
  static const Ref<PhysicsSettings> authored = Content::LoadAsset<PhysicsSettings>("PhysicsSettings");
  return *authored;
}

void PhysicsSettings::Describe(Fields& fields) {
  fields.Value("gravity", gravity);
  fields.Value("layerRules", layerRules);
}

LayerMask PhysicsSettings::TouchedBy(int layer) const {
  if (!matrix) {
    matrix = BuildMatrix();
  }
  // The mask keeps the index inside the table, provided that kCount is a power of two.
  return (*matrix)[layer & (Layers::kCount - 1)];
}

// Rules only take bits away, and from both sides, so the table stays symmetric. If layer 1 touches
// only layer 2, row 1 keeps just bit 2, and each row but row 2 loses bit 1.
PhysicsSettings::Matrix PhysicsSettings::BuildMatrix() const {
  Matrix rows;
  rows.fill(LayerMask::All());
  for (const LayerRule& rule : layerRules) {
    for (int layer = 0; layer < Layers::kCount; ++layer) {
      if (rule.layers.Contains(layer)) {
        rows[layer].bits &= rule.touches.bits;
      }
      if (!rule.touches.Contains(layer)) {
        rows[layer].bits &= ~rule.layers.bits;
      }
    }
  }
  return rows;
}
