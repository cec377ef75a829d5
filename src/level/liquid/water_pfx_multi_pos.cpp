/*
 * Turns the given objects' positions into one mesh and makes it the emission shape of all the
 * splash's emitters.
 */
#include "level/liquid/water_pfx_multi_pos.h"

#include "engine/particles/particle_emitter.h"
#include "level/content/vertex_mesh_at_positions.h"
#include "level/liquid/set_ps_colors.h"

void WaterPfxMultiPos::Describe(Fields& fields) {
  fields.Value("setPSColors", setPSColors);
  fields.Value("pfx", pfx);
}

// The order matters: the mesh is built before it is handed out, and each emitter is activated
// last, when its channel, pose and shape are already set.
void WaterPfxMultiPos::Init(int colorIdx, const std::vector<Ref<SceneObject>>& positions) {
  vertexMesh = Get<VertexMeshAtPositions>();
  vertexMesh->positions = positions;
  vertexMesh->Init();
  setPSColors->SetPS(colorIdx, "");
  for (const Ref<ParticleEmitter>& emitter : pfx) {
    // The mesh's points are in world space.
    emitter->Owner()->SetPosition(Vec3(0));
    emitter->Owner()->SetRotation(Quat());
    emitter->Owner()->SetLocalScale(Vec3(1));
    emitter->SetShapeMesh(vertexMesh->m);
    emitter->Owner()->SetActive(true);
  }
}
