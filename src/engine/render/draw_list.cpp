/*
 * Gathers the draws of one view and puts them in order. `Add` resets the state that belongs to a
 * single drawable, then hands it the list; the drawable calls back to add batches and meshes,
 * which take their clip and sort key from that state. Distant meshes can then be swapped for
 * simpler ones before the draws are sorted. The sorted result points into the list's own entries,
 * so adding more afterwards can leave those pointers dangling.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <climits>

#include "engine/render/detail_levels.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace {

constexpr int kGroupQueue = 3000;
/// In triangles. Anything larger is better left where it is, on the GPU.
constexpr uint32_t kLargestMerged = 2500;

// These are shares of the picture's height, so that a larger window costs no more triangles.

/// Holds under an outline, which rounds the corners off; half of it holds without.
constexpr float kUnseenError = 1.0f / 1100;
/// The shading of anything larger would show that it had lost vertices, even with its shape kept.
constexpr float kLargestSimplified = 0.25f;

/// How far a simpler mesh may stray from this one, in its own units; 0 where it takes the mesh itself.
float UnseenError(const View& view, const Mesh& mesh, bool outlined, const Mat4& model, const Vec3& centre) {
  // The largest of the three axis scales gives the strictest limit. For example, a span of 11 at a
  // scale of 2 is 5.5 mesh units: a mesh under 1.375 across may stray by 0.005 with an outline, or
  // 0.0025 without.
  const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
  const float span = view.SpanAt(centre) / scale;
  const Vec3 size = mesh.LocalBounds().Size();
  const bool isSmall = std::max({size.x, size.y, size.z}) < kLargestSimplified * span;
  return isSmall ? (outlined ? kUnseenError : kUnseenError / 2) * span : 0;
}

}  // namespace

// `reducible` is tested first because a batch has no mesh to follow, and leaves that flag false.
// The call must cover its entire mesh, so one sub-mesh of several is refused, while a simplified
// level, being a mesh of its own, can pass. A determinant of 0 means a model flattened along some
// axis, whose matrix has no inverse.
bool DrawCall::MayMerge() const {
  return reducible && indexCount <= 3 * kLargestMerged && indexCount == mesh->Triangles().size() &&
         glm::determinant(model) != 0;
}

void DrawList::Add(Drawable& drawable) {
  firstEntry = entries.size();
  sortingOrder = drawable.sortingOrder;
  origin = drawable.Owner()->Position();
  clips.clear();
  groupHasMesh = false;
  // Has to be cleared before `KeyFor` is called below, which would otherwise return the previous
  // group's key.
  groupKey.reset();
  if (drawable.IsGroup()) {
    // One key for all its draws, so that the stable sort keeps them together and in order.
    groupKey = KeyFor(kGroupQueue, view.camera != nullptr ? origin : Vec3(0));
  }
  drawable.Draw(*this);
}

// Resets nothing, unlike `Add`, so the nested draws keep the group's key, clips and first entry.
void DrawList::AddNested(Drawable& drawable) {
  if (drawable.IsRunning()) {
    drawable.Draw(*this);
  }
}

void DrawList::AddBatch(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                        const Material& material, const Texture* texture) {
  if (indices.empty()) {
    return;
  }
  const DrawCall call{.material = &material,
                      .firstIndex = static_cast<uint32_t>(batchIndices.size()),
                      .texture = texture,
                      .clip = CurrentClip()};
  // Looks no further back than the current drawable's first entry, so batches of different
  // drawables are not joined.
  const DrawCall* last = entries.size() > firstEntry ? &entries.back().call : nullptr;
  const bool continuesLast = last != nullptr && last->mesh == nullptr && last->material == call.material &&
                             last->texture == call.texture && last->clip == call.clip;
  if (!continuesLast) {
    entries.push_back({KeyFor(material.renderQueue, origin), call});
  }
  // A batch that is still the last entry was also the last to append indices, so its run ends
  // where the new indices begin and only the count has to grow.
  entries.back().call.indexCount += static_cast<uint32_t>(indices.size());

  const auto firstVertex = static_cast<uint32_t>(batchVertices.size());
  batchVertices.insert(batchVertices.end(), vertices.begin(), vertices.end());
  for (const uint32_t index : indices) {
    // Indices arrive relative to their own vertices: with 4 vertices already stored, 0, 1, 2
    // become 4, 5, 6.
    batchIndices.push_back(firstVertex + index);
  }
}

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& model,
                       const Color& tint, const Vec3& centre, MeshDetail detail) {
  const bool reducible =
      detail == MeshDetail::AsNeeded && material.GetShader() && material.GetShader()->IsReducible();
  const Mesh::IndexRange range = mesh.SubMesh(subMesh);
  if (range.count == 0) {
    return;
  }
  entries.push_back({KeyFor(material.renderQueue, centre),
                     {.material = &material,
                      .mesh = &mesh,
                      .firstIndex = range.first,
                      .indexCount = range.count,
                      .model = model,
                      .tint = tint,
                      .clip = CurrentClip(),
                      .clearsDepth = groupKey && !groupHasMesh,
                      .reducible = reducible}});
  groupHasMesh = true;
  // Other meshes keep an `unseenError` of 0, which `Simplify` passes over.
  if (reducible) {
    entries.back().original = {&mesh, subMesh, UnseenError(view, mesh, material.outline, model, centre)};
  }
  if (groupKey && material.renderQueue <= Material::kLastSolidQueue) {
    MoveBeforeGlass();
  }
}

void DrawList::MoveBeforeGlass() {
  const auto isGlass = [](const DrawCall& call) {
    return call.mesh != nullptr && call.material->renderQueue > Material::kLastSolidQueue;
  };
  // Adding solid S after solid A and glass G, H gives A, S, G, H. The walk stops at a batch, at a
  // solid mesh or at the group's first entry.
  for (size_t i = entries.size() - 1; i > firstEntry && isGlass(entries[i - 1].call); --i) {
    std::swap(entries[i - 1], entries[i]);
    // The first of them wipes the depth, whichever that is.
    std::swap(entries[i - 1].call.clearsDepth, entries[i].call.clearsDepth);
  }
}

void DrawList::Simplify(float coarseness) {
  std::vector<DetailLevels::Wanted> wanted;
  for (const Entry& entry : entries) {
    if (entry.original.unseenError > 0) {
      wanted.push_back(
          {entry.original.mesh, entry.original.subMesh, entry.original.unseenError * coarseness});
    }
  }
  DetailLevels::MakeTogether(wanted);
  // The error is measured from the original mesh, not from the one now in the call, so errors do
  // not add up if this runs again with another coarseness. A null result leaves the call as it
  // was.
  for (auto& [key, call, original] : entries) {
    const float error = original.unseenError * coarseness;
    if (const Mesh* simpler = error > 0 ? original.mesh->Simplified(original.subMesh, error) : nullptr) {
      call.mesh = simpler;
      call.firstIndex = 0;
      call.indexCount = static_cast<uint32_t>(simpler->Triangles().size());
    }
  }
}

int DrawList::TriangleCount() const {
  uint32_t indexes = 0;
  for (const Entry& entry : entries) {
    // An outline draws the triangles a second time. A call that may merge counts once, since with
    // triangles in order of facing the surface and the outline can share them out.
    indexes += entry.call.indexCount * (entry.call.material->outline && !entry.call.MayMerge() ? 2 : 1);
  }
  return static_cast<int>(indexes / 3);
}

void DrawList::AddFullPicture(const Material& material, const Texture* texture) {
  const auto corner = [this](float u, float v) {
    return BatchVertex{Vec3(view.size * Vec2(u, v), 0), {u, v}, kWhite};
  };
  const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
  constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  // With no earlier entry in reach, `AddBatch` has to start a new one. Otherwise the quad could
  // join an existing batch, whose key would then be overwritten below.
  firstEntry = entries.size();
  clips.clear();
  AddBatch(corners, kIndices, material, texture);
  // `transparent` is compared first and the queue later, so this lands behind the solid draws and
  // ahead of all transparent ones.
  entries.back().key = {.transparent = false, .queue = INT_MAX};
}

void DrawList::PushClip(const Rect& pixels) {
  // The outermost clip is cut to the picture, and each further one to the clip around it, so
  // popping brings back the wider rectangle.
  clips.push_back((clips.empty() ? Rect{0, 0, view.size.x, view.size.y} : clips.back()).Intersection(pixels));
}

void DrawList::PopClip() {
  if (!clips.empty()) {
    clips.pop_back();
  }
}

std::optional<Rect> DrawList::CurrentClip() const {
  return clips.empty() ? std::nullopt : std::optional(clips.back());
}

DrawList::SortKey DrawList::KeyFor(int queue, const Vec3& centre) const {
  if (groupKey) {
    return *groupKey;
  }
  // Distance along the view direction, not in a straight line from the eye.
  const float distance = Dot(centre - view.position, view.forward);
  // A NaN would break the order that sorting relies on.
  const float depth = std::isnan(distance) ? 0 : distance;
  if (queue <= Material::kLastSolidQueue) {
    return {.transparent = false, .queue = queue, .depth = depth};
  }
  // Negated so that far comes first: depths 2 and 5 become -2 and -5, and the one at 5 is drawn
  // earlier. Solid keys leave the sorting order at 0, so it affects only transparent draws.
  return {.transparent = true, .sortingOrder = sortingOrder, .queue = queue, .depth = -depth};
}

std::vector<const DrawCall*> DrawList::Sorted() const {
  std::vector<const Entry*> order;
  for (const Entry& entry : entries) {
    // A mesh simplified down to nothing still has to stay if it is the one that wipes the depth
    // for its group.
    if (entry.call.indexCount > 0 || entry.call.clearsDepth) {
      order.push_back(&entry);
    }
  }
  std::ranges::stable_sort(order, [](const Entry* a, const Entry* b) { return a->key < b->key; });

  std::vector<const DrawCall*> calls;
  for (const Entry* entry : order) {
    calls.push_back(&entry->call);
  }
  return calls;
}

bool DrawList::HasMeshes() const {
  return std::ranges::any_of(entries, [](const Entry& entry) { return entry.call.mesh != nullptr; });
}
