/*
 * Fills vertex arrays from two kinds of source and draws them as indexed triangles. A mesh goes
 * through AttributeWriter, with one tightly packed buffer for each attribute, while a batch puts
 * whole BatchVertex records into the first buffer and steps through them with a stride. Both begin
 * with BeginUpload, which leaves the array bound, so that the attribute pointers set afterwards
 * are recorded in it.
 */
#include "engine/render/gpu/vertex_array.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_data.h"

namespace {

// The numbers serve twice, as attribute locations and as indexes into `vertexBuffers`, so there
// may be no more of them than kAttributeCount.
enum class Attribute : GLuint { Position, Normal, Uv, Color, Channels, OutlineNormal };

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's convention.
}

template <class T>
void PointAt(Attribute attribute, size_t offset, size_t stride) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  // The pointer refers to whichever buffer is bound to GL_ARRAY_BUFFER now, so callers bind theirs
  // first. The component count comes from the type, which must hold nothing but floats: 12 bytes
  // give 3.
  glVertexAttribPointer(location, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

/// Puts each list of attributes into a buffer of its own.
struct AttributeWriter {
  template <class T>
  void Add(Attribute attribute, const std::vector<T>& values) const {
    // A list that is empty or of another length is not uploaded. Its attribute is turned off, as
    // an earlier upload may have left it on, and the shader reads the constant value instead.
    if (values.size() != vertexCount) {
      glDisableVertexAttribArray(static_cast<GLuint>(attribute));
      return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffers[static_cast<size_t>(attribute)].Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                 GL_STATIC_DRAW);
    PointAt<T>(attribute, 0, sizeof(T));
  }

  std::span<const GlObject> buffers;
  size_t vertexCount = 0;
};

}  // namespace

void VertexArray::SetDefaults() {
  glVertexAttrib4f(static_cast<GLuint>(Attribute::Normal), 0, 0, -1, 0);
  glVertexAttrib4f(static_cast<GLuint>(Attribute::Color), 1, 1, 1, 1);
  glVertexAttrib4f(static_cast<GLuint>(Attribute::Channels), 0, 0, 0, 0);
}

void VertexArray::BeginUpload(std::span<const uint32_t> indices, unsigned usage) {
  if (!Exists()) {
    array = GlObject(GlObject::Kind::VertexArray);
    for (GlObject& buffer : vertexBuffers) {
      buffer = GlObject(GlObject::Kind::Buffer);
    }
    indexBuffer = GlObject(GlObject::Kind::Buffer);
  }
  glBindVertexArray(array.Name());
  // This binding belongs to the vertex array, so the array has to be bound before it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexArray::Upload(const MeshData& data) {
  BeginUpload(data.triangles, GL_STATIC_DRAW);
  const AttributeWriter writer{.buffers = vertexBuffers, .vertexCount = data.vertices.size()};
  writer.Add(Attribute::Position, data.vertices);
  writer.Add(Attribute::Normal, data.normals);
  writer.Add(Attribute::Uv, data.uvs);
  writer.Add(Attribute::Color, data.colors);
  writer.Add(Attribute::Channels, data.channels);
  writer.Add(Attribute::OutlineNormal, data.outlineNormals);
}

void VertexArray::Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
  BeginUpload(indices, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers.front().Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  PointAt<Vec3>(Attribute::Position, offsetof(BatchVertex, position), sizeof(BatchVertex));
  PointAt<Vec2>(Attribute::Uv, offsetof(BatchVertex, uv), sizeof(BatchVertex));
  PointAt<Color>(Attribute::Color, offsetof(BatchVertex, color), sizeof(BatchVertex));
  PointAt<Vec4>(Attribute::Channels, offsetof(BatchVertex, extra), sizeof(BatchVertex));
}

void VertexArray::UploadIndices(std::span<const uint32_t> indices) {
  glBindVertexArray(array.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  // New storage, so that no draw that still reads the old has to be waited for.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STATIC_DRAW);
}

void VertexArray::Draw(uint32_t firstIndex, uint32_t indexCount) const {
  glBindVertexArray(array.Name());
  // OpenGL takes a byte offset here, not an index: a firstIndex of 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(uint32_t)));
}
