/*
 * Sweeps a profile along the samples into one vertex list, ring after ring, and joins each strip
 * to its counterpart by counting back from the end of that list. Caps append vertices of their
 * own. Finish moves the data out, so it comes last. The samples are held by reference and must
 * outlive any call to AddCaps.
 */
#include "geometry/road/sweep_builder.h"

#include "engine/render/mesh.h"

SweepBuilder::SweepBuilder(const Stretch& samples, const std::vector<ProfileStrip>& profile)
    : stretch(samples) {
  // Strips of 4 and 3 vertices make a ring of 7, so each vertex has its twin 7 places back.
  uint32_t ringSize = 0;
  for (const ProfileStrip& strip : profile) {
    ringSize += strip.list.size();
  }
  for (size_t ring = 0; ring < stretch.size(); ++ring) {
    for (const ProfileStrip& strip : profile) {
      Place(strip.list, stretch[ring], static_cast<float>(ring));
      if (ring > 0) {
        JoinLastStrip(strip.list.size(), ringSize);
      }
    }
  }
}

void SweepBuilder::AddCaps(const std::vector<ProfileVertex>& profile, float startU, float endU) {
  if (stretch.empty() || profile.size() < 4) {
    return;
  }
  for (const auto& [sample, u] : {std::pair{stretch.front(), startU}, {stretch.back(), endU}}) {
    Place(profile, sample, u);
    const uint32_t n = data.vertices.size();
    data.triangles.insert(data.triangles.end(), {n - 4, n - 2, n - 3, n - 4, n - 1, n - 2});
  }
}

std::shared_ptr<Mesh> SweepBuilder::Finish() {
  const auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->ComputeNormals();
  return mesh;
}

void SweepBuilder::Place(const std::vector<ProfileVertex>& profile, const ShapePoint::PathPoint& sample,
                         float u) {
  for (const ProfileVertex& vertex : profile) {
    data.vertices.push_back(sample.point + sample.rotation * vertex.point);
    data.uvs.emplace_back(vertex.uv.x * u, vertex.uv.y);
  }
}

void SweepBuilder::JoinLastStrip(uint32_t stripSize, uint32_t ringSize) {
  for (uint32_t edge = 1; edge < stripSize; ++edge) {
    // With two rings of one two-vertex strip, `next` is 3 and `here` 2, which gives the triangles
    // 3, 0, 1 and 3, 2, 0.
    const uint32_t next = data.vertices.size() - edge;
    const uint32_t here = next - 1;
    data.triangles.insert(data.triangles.end(),
                          {next, here - ringSize, next - ringSize, next, here, here - ringSize});
  }
}
