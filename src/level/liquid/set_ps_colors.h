#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class MeshRenderer;
class ParticleEmitter;

/// Tints an object's particles and meshes in an ingredient's texture style.
class SetPSColors : public Component {
 public:
  void Describe(Fields& fields) override;

  /// With no style name it sets the splat channel only.
  void SetPS(int splatmapChannel, const std::string& ingredientTexId);

  /// These paint one channel (red, green or blue) of the liquid's splat map.
  std::vector<Ref<ParticleEmitter>> splatmapPs;
  std::vector<Ref<ParticleEmitter>> colorPs;
  std::vector<Ref<MeshRenderer>> colorMr;
  /// These stay opaque.
  std::vector<Ref<MeshRenderer>> colorSolidMr;
};
