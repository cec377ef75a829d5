#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;
class SetPSColors;
class VertexMeshAtPositions;

/// One splash for many pieces: its particles start wherever the pieces are.
class WaterPfxMultiPos : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(int colorIdx, const std::vector<Ref<SceneObject>>& positions);

  Ref<SetPSColors> setPSColors;
  std::vector<Ref<ParticleEmitter>> pfx;
  Ref<VertexMeshAtPositions> vertexMesh;
};
