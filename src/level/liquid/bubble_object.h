#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;

/// Bubbles in the pot, which take the liquid's colour.
class BubbleObject : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetColours(Color colour);
  void StopEmission();

  /// Keeps the authored colours.
  bool ignoreColor = false;

 private:
  void OnEnable() override;

  std::vector<Ref<ParticleEmitter>> pfxs;
};
