#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/layers.h"

/// Gravity, and which layers touch which: content/assets/PhysicsSettings.json. Rays ignore the rules.
class PhysicsSettings : public Asset {
 public:
  /// Colliders on `layers` touch only those on `touches`. Layers with no rule between them touch.
  struct LayerRule {
    LayerMask layers;
    LayerMask touches;

    void Describe(Fields& fields);
  };

  static const PhysicsSettings& Get();

  void Describe(Fields& fields) override;

  LayerMask TouchedBy(int layer) const;
  bool Touch(int layer, int other) const { return TouchedBy(layer).Contains(other); }

  Vec3 gravity = Vec3(0, -9.81f, 0);

 private:
  using Matrix = std::array<LayerMask, Layers::kCount>;

  Matrix BuildMatrix() const;

  std::vector<LayerRule> layerRules;
  mutable std::optional<Matrix> matrix;
};
