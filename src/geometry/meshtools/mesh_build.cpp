/*
 * Builds a flat grid for the renderer and a two-triangle quad for the collider, both centred on
 * the object's origin and both wound clockwise seen from above. BuildMesh does all the work and
 * can be run as a message or, with `autoInit`, from the first frame. It also looks up the two
 * components, so `mf` and `mc` are empty until it has run.
 */
#include "geometry/meshtools/mesh_build.h"

#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr int kSplitsInPlay = 50;
/// A shader may move the vertices far, and the mesh must not be culled meanwhile.
constexpr float kBoundsSize = 100;

}  // namespace

void MeshBuild::Describe(Fields& fields) {
  fields.Value("splitsX", splitsX);
  fields.Value("splitsY", splitsY);
  fields.Value("setTextureSize", setTextureSize);
  fields.Value("textureSize", textureSize);
  fields.Value("scaleX", scaleX);
  fields.Value("scaleY", scaleY);
  fields.Value("autoInit", autoInit);
  fields.Message("BuildMesh", &MeshBuild::BuildMesh);
}

// The splits are overwritten even without `autoInit`, so a later BuildMesh also makes 50 by 50
// vertices. They must be set before the call here, because MakeGrid reads them.
void MeshBuild::OnFirstFrame() {
  splitsX = kSplitsInPlay;
  splitsY = kSplitsInPlay;
  if (autoInit) {
    BuildMesh();
  }
}

void MeshBuild::OnDestroy() {
  // Empty if BuildMesh never ran; the renderer's mesh is then left alone.
  if (mf) {
    mf->SetMesh(nullptr);
  }
}

void MeshBuild::BuildMesh() {
  mc = Get<MeshCollider>();
  mf = Get<MeshRenderer>();
  // The object must have a MeshRenderer; only the collider is optional.
  mf->SetMesh(MakeGrid());
  if (mc) {
    mc->mesh = MakeQuad();
  }
  // Outside play the material is left untouched.
  if (setTextureSize && Application::IsPlaying()) {
    mf->OwnMaterial().SetFloat("_TextureSize", static_cast<float>(textureSize));
  }
}

std::shared_ptr<Mesh> MeshBuild::MakeGrid() const {
  // At least two vertices each way, as the uv division below is by one less than the count.
  const uint32_t columns = std::max(splitsX, 2);
  const uint32_t rows = std::max(splitsY, 2);
  MeshData data;
  for (uint32_t row = 0; row < rows; ++row) {
    for (uint32_t column = 0; column < columns; ++column) {
      // With 3 columns, u runs 0, 0.5, 1, and x runs from -scaleX / 2 through 0 to scaleX / 2.
      const Vec2 uv = Vec2(column, row) / Vec2(columns - 1, rows - 1);
      data.vertices.emplace_back((uv.x - 0.5f) * scaleX, 0, (uv.y - 0.5f) * scaleY);
      data.uvs.push_back(uv);
      // Each vertex but those of the last row and column is the low corner of a cell of two
      // triangles. With 3 columns, vertex 0 gives 1 0 3 and 1 3 4.
      if (column + 1 < columns && row + 1 < rows) {
        const uint32_t v = row * columns + column;
        data.triangles.insert(data.triangles.end(),
                              {v + 1, v, v + columns, v + 1, v + columns, v + columns + 1});
      }
    }
  }
  const auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->ComputeNormals();
  mesh->ComputeTangents();
  mesh->SetLocalBounds({mesh->LocalBounds().center, Vec3(kBoundsSize / 2)});
  return mesh;
}

std::shared_ptr<Mesh> MeshBuild::MakeQuad() const {
  const float x = scaleX / 2;
  const float z = scaleY / 2;
  const auto mesh = std::make_shared<Mesh>(MeshData{
      .vertices = {{x, 0, z}, {-x, 0, z}, {x, 0, -z}, {-x, 0, -z}},
      .uvs = {{1, 1}, {0, 1}, {1, 0}, {0, 0}},
      .triangles = {0, 2, 1, 2, 3, 1},
  });
  mesh->ComputeNormals();
  return mesh;
}
