#include "level/content/vertex_mesh_at_positions.h"

#include "engine/render/mesh.h"

void VertexMeshAtPositions::Describe(Fields& fields) {
  fields.Value("positions", positions);
}

void VertexMeshAtPositions::Init() {
  m = std::make_shared<Mesh>();
  UpdateMesh();
}

void VertexMeshAtPositions::OnFrame() {
  if (m) {
    UpdateMesh();
  }
}

void VertexMeshAtPositions::UpdateMesh() {
  std::vector<Vec3> vertices;
  for (const Ref<SceneObject>& followed : positions) {
    // A piece may dissolve in the pot while its splash goes on.
    if (followed) {
      vertices.push_back(followed->Position());
    }
  }
  m->SetVertices(std::move(vertices));
}
