#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gpu/vertex_array.h"

/// A mesh made of several, and where its triangles change from facing the eye to facing away. Nothing but
/// the painter reads it, so it is kept only on the GPU.
struct JoinedMesh {
  VertexArray vertices;
  uint32_t indexCount = 0;
  std::optional<uint32_t> facingCount;
  /// The eye that the triangles are in order of facing for: a point (w = 1) or a direction (w = 0).
  Vec4 eye{0};
};

/// The joined meshes of the pictures drawn lately, so that what stands still is not joined again each frame.
class JoinedMeshes {
 public:
  /// Whatever makes a joined mesh what it is, as raw words.
  using Key = std::vector<uint32_t>;

  /// The mesh joined for this key, or null. One made in a context that has closed since is forgotten.
  JoinedMesh* Find(const Key& key);
  const JoinedMesh& Add(Key key, JoinedMesh joined);
  /// Whether a mesh was drawn with this very key in the frame before. It is remembered for the next.
  bool StoodStill(const Key& key);
  /// Starts a frame: forgets the joined meshes that were not found or added in the last.
  void NextFrame();

 private:
  struct Entry {
    JoinedMesh joined;
    bool used = true;
  };

  std::map<Key, Entry> entries;
  std::unordered_set<size_t> drawnBefore;
  std::unordered_set<size_t> drawnNow;
};
