/*
 * Turns the bytes of a binary glTF file into a tree of GltfNode values. ReadGltf has tinygltf
 * parse them, then ReadNode walks the scene depth first, and one PrimitiveReader for each
 * primitive appends to the single mesh of its node. glTF is right-handed, so x is mirrored, and
 * this must be done consistently for vertex vectors, node positions, rotations and triangle
 * winding. Input that is refused ends the whole read with an exception, so no partial tree is
 * returned.
 */
#include "engine/render/gltf_file.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>
#include <stdexcept>

namespace {

// Roots are at depth 0, so a chain of 65 nodes passes and a 66th throws. Without a limit, a node
// listed among its own descendants would recurse until the stack ran out.
constexpr int kDeepestNesting = 64;

template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
  T value{};
  // Copied rather than cast, since the bytes need not be aligned for T.
  std::memcpy(&value, bytes, sizeof(T));
  // A normalized integer maps its full range to 0 to 1: the byte 51 gives 51 / 255 = 0.2.
  return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>(bytes, accessor.normalized);
    default:
      throw std::runtime_error("an accessor's component type is not supported");
  }
}

/// Every element widened to four components, the missing ones from (0, 0, 0, 1).
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
  const tinygltf::Accessor& accessor = file.accessors.at(index);
  const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
  const int stride = accessor.ByteStride(view);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t start = view.byteOffset + accessor.byteOffset;
  // The last element needs room for its components but not for a full stride: three Vec3 of floats
  // at stride 16 need 2 * 16 + 12 = 44 bytes after the start. A count of zero is refused first,
  // because count - 1 would wrap round to a huge number.
  if (stride <= 0 || components > 4 || accessor.count == 0 || accessor.count > bytes.size() ||
      start > bytes.size() ||
      start + (accessor.count - 1) * stride + static_cast<size_t>(components) * componentSize >
          bytes.size()) {
    throw std::runtime_error("an accessor does not fit its buffer");
  }

  std::vector<Vec4> values(accessor.count, Vec4(0, 0, 0, 1));
  for (size_t element = 0; element < values.size(); ++element) {
    const unsigned char* at = &bytes[start + element * stride];
    for (int component = 0; component < components; ++component, at += componentSize) {
      values[element][component] = static_cast<float>(ReadComponent(at, accessor));
    }
  }
  return values;
}

// Negating one axis changes the handedness of the space. It also reverses the winding of
// triangles, which AppendTriangles makes up for.
Vec3 Mirrored(const Vec4& value) {
  return {-value.x, value.y, value.z};
}

/// Adds one primitive to a mesh as a sub-mesh.
class PrimitiveReader {
 public:
  PrimitiveReader(const tinygltf::Model& file, const tinygltf::Primitive& primitive)
      : file(file), primitive(primitive) {}

  void AppendTo(MeshData& mesh) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
      throw std::runtime_error("a primitive is not made of triangles");
    }
    // The primitive owns the vertices from firstVertex up to endVertex. Append and Indices depend
    // on both, so they are set before anything is added.
    firstVertex = mesh.vertices.size();
    endVertex = firstVertex + file.accessors.at(primitive.attributes.at("POSITION")).count;
    Append(mesh.vertices, "POSITION", Vec3(0), Mirrored);
    Append(mesh.normals, "NORMAL", Vec3(0, 1, 0), Mirrored);
    Append(mesh.outlineNormals, "_OUTLINE", Vec3(0), Mirrored);
    // glTF counts v from the top of the image and OpenGL from the bottom, so 0.25 becomes 0.75.
    Append(mesh.uvs, "TEXCOORD_0", Vec2(0), [](const Vec4& uv) { return Vec2(uv.x, 1 - uv.y); });
    Append(mesh.colors, "COLOR_0", Color{1, 1, 1, 1}, [](const Vec4& c) {
      return Color{c.x, c.y, c.z, c.w};
    });
    Append(mesh.channels, "_CHANNELS", Vec4(0), [](const Vec4& weights) { return weights; });
    AppendTriangles(mesh);
  }

 private:
  /// Where only some primitives have an attribute, the others get `absent`.
  template <class T, class Convert>
  void Append(std::vector<T>& list, const char* attribute, const T& absent, Convert convert) const {
    if (const auto found = primitive.attributes.find(attribute); found != primitive.attributes.end()) {
      const std::vector<Vec4> values = ReadAccessor(file, found->second);
      list.reserve(firstVertex + values.size());
      // Fills in for earlier primitives that lacked the attribute. If the first had 10 vertices
      // without normals and this one has 6 with them, the list grows to 10 defaults and then to 16
      // entries.
      list.resize(firstVertex, absent);
      for (const Vec4& value : values) {
        list.push_back(convert(value));
      }
    }
    // An empty list means that no primitive has had the attribute so far, and it stays empty. Any
    // other list is brought to endVertex, so that it stays parallel to the vertices.
    if (!list.empty()) {
      list.resize(endVertex, absent);
    }
  }

  std::vector<uint32_t> Indices() const {
    std::vector<uint32_t> indices;
    // Without indices, the vertices are taken in the order in which they are stored.
    if (primitive.indices < 0) {
      indices.resize(endVertex - firstVertex);
      std::iota(indices.begin(), indices.end(), static_cast<uint32_t>(firstVertex));
      return indices;
    }
    for (const Vec4& index : ReadAccessor(file, primitive.indices)) {
      // Indices count from the primitive's own first vertex. The test is phrased as a negation so
      // that NaN, for which every comparison is false, is refused as well.
      if (!(index.x >= 0 && index.x < static_cast<float>(endVertex - firstVertex))) {
        throw std::runtime_error("a triangle names a vertex that is not there");
      }
      indices.push_back(static_cast<uint32_t>(firstVertex) + static_cast<uint32_t>(index.x));
    }
    return indices;
  }

  void AppendTriangles(MeshData& mesh) const {
    // The start of the first sub-mesh is not recorded, as it is 0. ReadAccessor refuses empty
    // accessors, so firstVertex is above 0 for each later primitive.
    if (firstVertex > 0) {
      mesh.subMeshStarts.push_back(static_cast<uint32_t>(mesh.triangles.size()));
    }
    const std::vector<uint32_t> indices = Indices();
    mesh.triangles.reserve(mesh.triangles.size() + indices.size());
    // One or two indices left over at the end do not make a triangle and are dropped.
    for (size_t at = 0; at + 2 < indices.size(); at += 3) {
      // Swapping the last two corners restores the winding that mirroring x reversed: 0, 1, 2 is
      // stored as 0, 2, 1.
      mesh.triangles.insert(mesh.triangles.end(), {indices[at], indices[at + 2], indices[at + 1]});
    }
  }

  const tinygltf::Model& file;
  const tinygltf::Primitive& primitive;
  size_t firstVertex = 0;
  size_t endVertex = 0;
};

void ReadPose(const tinygltf::Node& node, GltfNode& part) {
  if (!node.matrix.empty()) {
    throw std::runtime_error("the node " + node.name +
                             " has a matrix in place of translation, rotation and scale");
  }
  // tinygltf leaves these vectors empty when the file does not give them, and the part then keeps
  // its defaults.
  if (const auto& t = node.translation; t.size() == 3) {
    part.position = Vec3(-t[0], t[1], t[2]);
  }
  if (const auto& r = node.rotation; r.size() == 4) {
    // Mirroring x keeps turns about the x axis and reverses those about y and z, so a turn of 90
    // degrees about y becomes one of -90. glTF stores w last, while this constructor takes it
    // first.
    part.rotation = Quat(glm::qua<double>(r[3], r[0], -r[1], -r[2]));
  }
  if (const auto& s = node.scale; s.size() == 3) {
    part.scale = Vec3(s[0], s[1], s[2]);
  }
}

GltfNode ReadNode(const tinygltf::Model& file, int index, int depth) {
  if (depth > kDeepestNesting) {
    throw std::runtime_error("its nodes form a loop");
  }
  const tinygltf::Node& node = file.nodes.at(index);
  GltfNode part{.name = node.name};
  ReadPose(node, part);
  if (node.mesh >= 0) {
    for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives) {
      PrimitiveReader(file, primitive).AppendTo(part.mesh);
      // One name is added for each primitive, even one without a material, so that the names stay
      // parallel to the sub-meshes.
      part.materials.push_back(primitive.material < 0 ? "Prop" : file.materials.at(primitive.material).name);
    }
  }
  for (const int child : node.children) {
    part.children.push_back(ReadNode(file, child, depth + 1));
  }
  return part;
}

}  // namespace

GltfNode ReadGltf(const std::string& bytes) {
  tinygltf::Model file;
  std::string error;
  std::string warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 static_cast<unsigned>(bytes.size()))) {
    throw std::runtime_error(error);
  }
  GltfNode root;
  // The default scene is -1 when the file names none, and the first scene is then used. A file
  // without scenes makes `at` throw.
  for (const int node : file.scenes.at(std::max(file.defaultScene, 0)).nodes) {
    root.children.push_back(ReadNode(file, node, 0));
  }
  // A single root is returned as it is, with its own name and pose. With several roots, or none,
  // the unnamed parent is returned.
  return root.children.size() == 1 ? std::move(root.children.front()) : std::move(root);
}
