#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;

/// The model of the mana tree at one level, with the gems that grow on it.
class TreeObject : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetEmpty() { ShowGems(false); }
  void Respawn() { ShowGems(true); }
  void Collect(int amount);

 private:
  void ShowGems(bool shown);

  Ref<ParticleEmitter> collectFX;
  std::vector<Ref<SceneObject>> gems;
};
