#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;
class SetPSColors;

/// A splash.
class WaterPfx : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts it, painting that channel of the splat map.
  void Init(int colorIdx);

  Ref<SetPSColors> setPSColors;
  std::vector<Ref<ParticleEmitter>> pfx;
};
