#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Mesh;

/// A mesh of bare points that follow some objects, for particles to leave from.
class VertexMeshAtPositions : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Makes the mesh.
  void Init();

  std::vector<Ref<SceneObject>> positions;
  std::shared_ptr<Mesh> m;

 private:
  void OnFrame() override;
  void UpdateMesh();
};
