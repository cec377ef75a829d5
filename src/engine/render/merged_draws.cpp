#include "engine/render/merged_draws.h"

#include <cstring>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace {

/// Whether the depth test alone decides what shows of it, so that it may be drawn earlier or later.
bool IsSolid(const DrawCall& call) {
  return call.mesh != nullptr && call.material->state == RenderState{.cull = call.material->state.cull};
}

bool MayChangePlaces(const DrawCall& earlier, const DrawCall& later) {
  return IsSolid(earlier) && IsSolid(later) && !later.clearsDepth && earlier.clip == later.clip &&
         earlier.material->renderQueue == later.material->renderQueue;
}

bool LookAlike(const DrawCall& a, const DrawCall& b) {
  return a.tint == b.tint && (a.material == b.material || a.material->Equals(*b.material));
}

/// Neighbours keep their order when they are joined, so even transparent ones may be.
bool CarriesOn(const DrawCall& earlier, const DrawCall& later) {
  return earlier.MayMerge() && later.MayMerge() && !later.clearsDepth && earlier.clip == later.clip &&
         LookAlike(earlier, later);
}

/// Returns how many indexes face the eye, which is a point (w = 1) or a direction (w = 0). Each side keeps
/// its order.
uint32_t PutFacingFirst(MeshData& data, const Vec4& eye) {
  uint32_t* const corners = data.triangles.data();
  std::vector<uint32_t> averted;
  size_t facingEnd = 0;
  for (size_t at = 0; at + 2 < data.triangles.size(); at += 3) {
    const uint32_t* corner = corners + at;
    const Vec3 first = data.vertices[corner[0]];
    const Vec3 normal = glm::cross(data.vertices[corner[1]] - first, data.vertices[corner[2]] - first);
    if (glm::dot(normal, Vec3(eye) - first * eye.w) >= 0) {
      // Never ahead of `corner`, so the triangles still to be looked at stay where they are.
      std::copy_n(corner, 3, corners + facingEnd);
      facingEnd += 3;
    } else {
      averted.insert(averted.end(), corner, corner + 3);
    }
  }
  std::ranges::copy(averted, corners + facingEnd);
  return static_cast<uint32_t>(facingEnd);
}

/// Whatever makes the joined mesh of a group what it is, but for the eye that its triangles are sorted for.
JoinedMeshes::Key KeyOf(const std::vector<const DrawCall*>& group, bool sortedByFacing) {
  JoinedMeshes::Key key;
  const auto add = [&key](const auto& value) {
    const size_t end = key.size();
    key.resize(end + sizeof(value) / sizeof(uint32_t));
    std::memcpy(&key[end], &value, sizeof(value));
  };
  add(static_cast<uint32_t>(sortedByFacing));
  for (const DrawCall* call : group) {
    add(call->mesh);
    add(call->mesh->Revision());
    add(call->model);
  }
  return key;
}

/// The meshes of a group as one, in the group's own space; only their vertices and triangles if `shapeOnly`.
MeshData Joined(const std::vector<const DrawCall*>& group, const Mat4& fromWorld, bool shapeOnly) {
  size_t vertexCount = 0;
  size_t indexCount = 0;
  for (const DrawCall* call : group) {
    vertexCount += call->mesh->Data().vertices.size();
    indexCount += call->mesh->Data().triangles.size();
  }
  // Lists that grew mesh by mesh would copy themselves over and over.
  MeshData data;
  data.vertices.reserve(vertexCount);
  data.triangles.reserve(indexCount);
  if (!shapeOnly) {
    data.normals.reserve(vertexCount);
    data.outlineNormals.reserve(vertexCount);
    data.uvs.reserve(vertexCount);
    data.colors.reserve(vertexCount);
    data.channels.reserve(vertexCount);
  }
  for (const DrawCall* call : group) {
    if (shapeOnly) {
      data.AppendShape(call->mesh->Data(), fromWorld * call->model);
    } else {
      data.Append(call->mesh->Data(), fromWorld * call->model);
    }
  }
  return data;
}

/// For a view that has moved, which needs no more of the meshes than their shapes.
void SortAnew(JoinedMesh& mesh, const std::vector<const DrawCall*>& group, const Mat4& fromWorld,
              const Vec4& eye) {
  MeshData shape = Joined(group, fromWorld, true);
  mesh.facingCount = PutFacingFirst(shape, eye);
  mesh.eye = eye;
  mesh.vertices.UploadIndices(shape.triangles);
}

}  // namespace

MergedDraws::MergedDraws(const DrawList& list, JoinedMeshes& kept) {
  std::vector<Group> groups;
  // The groups that a further draw may still be moved forward into.
  std::vector<size_t> open;
  // Solid draws that are just as they were in the last frame are joined apart from the others, so that
  // their joined mesh can be kept.
  std::vector<bool> groupStoodStill;
  const DrawCall* previous = nullptr;
  for (const DrawCall* call : list.Sorted()) {
    if (previous != nullptr && !MayChangePlaces(*previous, *call) && !CarriesOn(*previous, *call)) {
      open.clear();
    }
    previous = call;
    if (!call->MayMerge()) {
      groups.push_back({call});
      groupStoodStill.push_back(false);
      continue;
    }
    const bool stoodStill = IsSolid(*call) && kept.StoodStill(KeyOf({call}, false));
    const auto alike = std::ranges::find_if(open, [&](size_t index) {
      return groupStoodStill[index] == stoodStill && LookAlike(*groups[index].front(), *call);
    });
    if (alike != open.end()) {
      groups[*alike].push_back(call);
    } else {
      open.push_back(groups.size());
      groups.push_back({call});
      groupStoodStill.push_back(stoodStill);
    }
  }
  for (const Group& group : groups) {
    calls.push_back(group.front()->MayMerge() ? Join(group, list.GetView(), kept) : *group.front());
  }
}

DrawCall MergedDraws::Join(const Group& group, const View& view, JoinedMeshes& kept) const {
  DrawCall joined = *group.front();
  // The scale stays in the matrix, because the width of the outline follows it.
  const float scale = std::cbrt(std::abs(glm::determinant(joined.model)));
  joined.model = glm::scale(Mat4(1), Vec3(scale));
  const Mat4 fromWorld = glm::scale(Mat4(1), Vec3(1 / scale));
  std::optional<Vec4> eye;
  if (joined.material->state.cull == CullMode::Back) {
    eye = view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position / scale, 1);
  }

  JoinedMeshes::Key key = KeyOf(group, eye.has_value());
  JoinedMesh* found = kept.Find(key);
  const JoinedMesh* mesh = found;
  if (found == nullptr) {
    MeshData data = Joined(group, fromWorld, false);
    JoinedMesh made{.indexCount = static_cast<uint32_t>(data.triangles.size()),
                    .facingCount = eye ? std::optional(PutFacingFirst(data, *eye)) : std::nullopt,
                    .eye = eye.value_or(Vec4(0))};
    made.vertices.Upload(data);
    mesh = &kept.Add(std::move(key), std::move(made));
  } else if (eye && found->eye != *eye) {
    SortAnew(*found, group, fromWorld, *eye);
  }
  joined.mesh = nullptr;
  joined.vertices = &mesh->vertices;
  joined.firstIndex = 0;
  joined.indexCount = mesh->indexCount;
  joined.facingCount = mesh->facingCount;
  return joined;
}
