#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/gpu/gl_object.h"

struct BatchVertex;
struct MeshData;

/// Vertices and indexes on the GPU, laid out as content/shaders/include/common.glsl expects them.
class VertexArray {
 public:
  /// Gives the attributes that an array lacks their values. Once for each context.
  static void SetDefaults();

  bool Exists() const { return static_cast<bool>(array); }
  void Upload(const MeshData& data);
  void Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
  /// Replaces the indexes of an array that exists, and keeps its vertices.
  void UploadIndices(std::span<const uint32_t> indices);
  void Draw(uint32_t firstIndex, uint32_t indexCount) const;

 private:
  static constexpr size_t kAttributeCount = 6;

  void BeginUpload(std::span<const uint32_t> indices, unsigned usage);

  GlObject array;
  /// A mesh keeps each attribute in a buffer of its own, a batch all of them in the first. The driver may
  /// otherwise join the lists of a small mesh into one binding at offsets that follow from its size, and a
  /// software renderer compiles its vertex stage anew for every such layout.
  std::array<GlObject, kAttributeCount> vertexBuffers;
  GlObject indexBuffer;
};
