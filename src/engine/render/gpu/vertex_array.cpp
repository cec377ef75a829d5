#include "engine/render/gpu/vertex_array.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_data.h"

namespace {

enum class Attribute : GLuint { Position, Normal, Uv, Color, Channels, OutlineNormal };

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's convention.
}

template <class T>
void PointAt(Attribute attribute, size_t offset, size_t stride) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

/// Lays lists of attributes end to end in the bound vertex buffer, which must hold them all.
struct AttributeWriter {
  template <class T>
  static size_t BytesOf(const std::vector<T>& values, size_t vertexCount) {
    return values.size() == vertexCount ? values.size() * sizeof(T) : 0;
  }

  template <class T>
  void Add(Attribute attribute, const std::vector<T>& values) {
    if (values.size() != vertexCount) {
      glDisableVertexAttribArray(static_cast<GLuint>(attribute));
      return;
    }
    PointAt<T>(attribute, offset, sizeof(T));
    const size_t bytes = values.size() * sizeof(T);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                    values.data());
    offset += bytes;
  }

  size_t vertexCount = 0;
  size_t offset = 0;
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
    vertexBuffer = GlObject(GlObject::Kind::Buffer);
    indexBuffer = GlObject(GlObject::Kind::Buffer);
  }
  glBindVertexArray(array.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexArray::Upload(const MeshData& data) {
  BeginUpload(data.triangles, GL_STATIC_DRAW);
  const size_t count = data.vertices.size();
  const size_t bytes =
      AttributeWriter::BytesOf(data.vertices, count) + AttributeWriter::BytesOf(data.normals, count) +
      AttributeWriter::BytesOf(data.uvs, count) + AttributeWriter::BytesOf(data.colors, count) +
      AttributeWriter::BytesOf(data.channels, count) + AttributeWriter::BytesOf(data.outlineNormals, count);
  // Storage first and each list straight into it, so that the lists are copied once.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
  AttributeWriter writer{.vertexCount = count};
  writer.Add(Attribute::Position, data.vertices);
  writer.Add(Attribute::Normal, data.normals);
  writer.Add(Attribute::Uv, data.uvs);
  writer.Add(Attribute::Color, data.colors);
  writer.Add(Attribute::Channels, data.channels);
  writer.Add(Attribute::OutlineNormal, data.outlineNormals);
}

void VertexArray::Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
  BeginUpload(indices, GL_STREAM_DRAW);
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
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(uint32_t)));
}
