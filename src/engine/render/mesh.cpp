/*
 * Keeps a mesh's geometry in main memory, along with what is derived from it: the box, the check
 * of the triangles, the simpler levels and the copy on the GPU. The setters of its lists end in
 * Changed(), which takes a new revision and drops what has gone stale. The box and the upload are
 * made again only when somebody asks for them. Drawing ranges and normals go through
 * AllTriangles(), so a list with an index out of range counts as empty.
 */
#include "engine/render/mesh.h"

#include "engine/render/detail_levels.h"
#include "engine/render/model.h"

namespace {

/// The last revision that any mesh took.
uint32_t lastRevision = 0;

/// A square of side 1 about the origin, whose v axis points along `up`.
std::shared_ptr<Mesh> MakeSquare(Vec3 up) {
  MeshData data{.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, .triangles = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& uv : data.uvs) {
    // The corner with uv (1, 0) lies half a unit to the right and half a unit against `up`.
    data.vertices.push_back(kRight * (uv.x - 0.5f) + up * (uv.y - 0.5f));
    data.normals.push_back(Cross(up, kRight));
  }
  return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

Mesh::Mesh(MeshData data) {
  SetData(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
  if (name == "Quad" || name == "Floor") {
    static ResourceCache<Mesh> squares;
    return squares.Get(name, [&name] { return MakeSquare(name == "Quad" ? kUp : kForward); });
  }
  return Model::LoadMesh(name);
}

void Mesh::SetData(MeshData value) {
  data = std::move(value);
  // This also drops a box given through SetLocalBounds, which belonged to the old vertices.
  bounds.reset();
  Changed();
}

// Normals, uvs and triangles stay as they were. A caller that changes the number of vertices must
// replace them too, and until the indexes fit again no triangle is drawn.
void Mesh::SetVertices(std::vector<Vec3> vertices) {
  data.vertices = std::move(vertices);
  bounds.reset();
  Changed();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
  data.normals = std::move(normals);
  Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
  data.uvs = std::move(uvs);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  data.colors = std::move(colors);
  Changed();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
  data.triangles = std::move(triangles);
  // The old starts would cut the new list at places that mean nothing in it.
  data.subMeshStarts.clear();
  Changed();
}

void Mesh::Changed() {
  revision = ++lastRevision;
  // Checked once for each change, so that loops over the triangles can index the vertices without
  // a check of their own.
  trianglesAreValid =
      std::ranges::all_of(data.triangles, [this](uint32_t index) { return index < data.vertices.size(); });
  isUploaded = false;
  // Simplifying has to be allowed again after a change. Only this mesh lets go of the levels: a
  // copy made earlier shares the pointer and keeps them.
  detailLevels.reset();
}

void Mesh::AllowSimplifying() {
  detailLevels = std::make_shared<DetailLevels>();
}

// An error of zero, infinity or NaN gives null too, as std::isnormal refuses them.
const Mesh* Mesh::Simplified(int subMesh, float error) const {
  return detailLevels && std::isnormal(error) ? &detailLevels->Within(*this, subMesh, error) : nullptr;
}

void Mesh::ComputeNormals() {
  std::vector<Vec3> normals(data.vertices.size());
  const uint32_t count = AllTriangles().count;
  for (uint32_t at = 0; at < count; at += 3) {
    const uint32_t* corners = &data.triangles[at];
    const Vec3 origin = data.vertices[corners[0]];
    // Not normalised, so that a larger triangle counts for more.
    const Vec3 face = Cross(data.vertices[corners[1]] - origin, data.vertices[corners[2]] - origin);
    for (int corner = 0; corner < 3; ++corner) {
      normals[corners[corner]] += face;
    }
  }
  for (Vec3& normal : normals) {
    normal = Normalized(normal);
  }
  SetNormals(std::move(normals));
}

void Mesh::ComputeTangents() {
  const size_t vertexCount = data.vertices.size();
  // Cleared before the check, so that a mesh without matching normals and uvs is not left with old
  // tangents.
  data.tangents.clear();
  if (data.normals.size() != vertexCount || data.uvs.size() != vertexCount) {
    return;
  }
  std::vector<Vec3> alongU(vertexCount);
  std::vector<Vec3> alongV(vertexCount);
  const uint32_t count = AllTriangles().count;
  for (uint32_t at = 0; at < count; at += 3) {
    const uint32_t* corners = &data.triangles[at];
    const Vec3 edge1 = data.vertices[corners[1]] - data.vertices[corners[0]];
    const Vec3 edge2 = data.vertices[corners[2]] - data.vertices[corners[0]];
    const Vec2 step1 = data.uvs[corners[1]] - data.uvs[corners[0]];
    const Vec2 step2 = data.uvs[corners[2]] - data.uvs[corners[0]];
    // Solving for the directions of u and v would divide by this determinant. Only its sign
    // matters once they are normalised, and using that alone avoids a division by zero. With steps
    // (1, 0) and (0, 1) the sign is 1, and u runs along edge1 and v along edge2.
    const float sign = Sign(step1.x * step2.y - step2.x * step1.y);
    for (int corner = 0; corner < 3; ++corner) {
      alongU[corners[corner]] += (edge1 * step2.y - edge2 * step1.y) * sign;
      alongV[corners[corner]] += (edge2 * step1.x - edge1 * step2.x) * sign;
    }
  }
  for (size_t index = 0; index < vertexCount; ++index) {
    const Vec3 normal = data.normals[index];
    const Vec3 tangent = Normalized(ProjectOnPlane(alongU[index], normal));
    // The shader can rebuild v from the normal and tangent but for its direction, which w holds;
    // it differs where the uvs are mirrored.
    data.tangents.emplace_back(tangent, Sign(Dot(Cross(normal, tangent), alongV[index])));
  }
}

Bounds Mesh::LocalBounds() const {
  if (!bounds) {
    // Starting from a vertex and not from zero keeps the origin out of the box of a mesh that lies
    // away from it.
    Vec3 low = data.vertices.empty() ? Vec3(0) : data.vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : data.vertices) {
      low = glm::min(low, vertex);
      high = glm::max(high, vertex);
    }
    bounds = Bounds::FromCorners(low, high);
  }
  return *bounds;
}

Mesh::IndexRange Mesh::AllTriangles() const {
  // An incomplete last triangle is cut off: 8 indexes count as 6.
  return {0, trianglesAreValid ? static_cast<uint32_t>(data.triangles.size() / 3 * 3) : 0};
}

Mesh::IndexRange Mesh::SubMesh(int index) const {
  const IndexRange all = AllTriangles();
  if (index < 0 || index >= SubMeshCount()) {
    return all;
  }
  // With 12 indexes and starts of {6}, sub-mesh 0 is {0, 6} and sub-mesh 1 is {6, 6}. Both ends
  // are clamped, so that a start beyond the list gives an empty range and the unsigned subtraction
  // cannot wrap.
  const uint32_t end =
      index + 1 < SubMeshCount() ? std::min(data.subMeshStarts[index], all.count) : all.count;
  const uint32_t first = index > 0 ? std::min(data.subMeshStarts[index - 1], end) : 0;
  return {first, end - first};
}

const VertexArray& Mesh::Uploaded() const {
  // Several changes in a row cost a single upload, as nothing is sent before this is called.
  if (!isUploaded || !uploaded.Exists()) {
    uploaded.Upload(data);
    isUploaded = true;
  }
  return uploaded;
}
