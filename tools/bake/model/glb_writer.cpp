/*
 * Turns the tree of parts into glTF nodes and packs the vertex and index data of all of them into
 * a single buffer. AddNode walks the tree, AddPrimitive mirrors each surface and hands its arrays
 * to AddAccessor, and that appends the bytes and describes them. Objects refer to each other by
 * their index in the model's lists, which is what Push returns. Everything gathers in `gltf`, so a
 * writer serves for one model only.
 */
#include "bake/model/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

#include "bake/model/surface.h"

namespace bake {
namespace {

// Serves positions and directions alike, since a mirror through the origin treats them the same.
Vec3 RightHanded(Vec3 v) {
  return {-v.x, v.y, v.z};
}

std::vector<double> Doubles(Vec3 v) {
  return {v.x, v.y, v.z};
}

template <class Item>
int Push(std::vector<Item>& items, Item item) {
  items.push_back(std::move(item));
  return static_cast<int>(items.size()) - 1;
}

class GlbWriter {
 public:
  std::string Write(const Part& model) {
    gltf.asset.version = "2.0";
    gltf.asset.generator = "brewlets-bake";
    // AddAccessor appends to the front buffer, so it must exist before the first node is added.
    gltf.buffers.emplace_back();
    tinygltf::Scene scene;
    scene.nodes = {AddNode(model, Vec3(0), Occlusion(model))};
    gltf.defaultScene = Push(gltf.scenes, scene);
    std::ostringstream bytes;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, bytes, /*prettyPrint=*/false, /*writeBinary=*/true);
    return std::move(bytes).str();
  }

 private:
  int AddNode(const Part& part, Vec3 parentPivot, const Occlusion& occlusion) {
    tinygltf::Node node;
    node.name = part.name;
    // A node's translation is relative to its parent, while pivots are all in the space of the
    // model.
    node.translation = Doubles(RightHanded(part.pivot - parentPivot));
    tinygltf::Mesh mesh;
    mesh.name = part.name;
    for (Surface& surface : MakeSurfaces(part, occlusion)) {
      mesh.primitives.push_back(AddPrimitive(std::move(surface)));
    }
    // glTF does not allow a mesh without primitives, so a part that only holds other parts becomes
    // a bare node.
    if (!mesh.primitives.empty()) {
      node.mesh = Push(gltf.meshes, mesh);
    }
    for (const Part& inner : part.parts) {
      // A part that stands alone is shaded by its own solids; the others go on using what
      // surrounds them.
      node.children.push_back(AddNode(inner, part.pivot, inner.alone ? Occlusion(inner) : occlusion));
    }
    // Pushed after its children, whose indices it needs, so the outermost node comes last.
    return Push(gltf.nodes, node);
  }

  tinygltf::Primitive AddPrimitive(Surface surface) {
    Box bounds;
    for (Vertex& vertex : surface.vertices) {
      vertex.position = RightHanded(vertex.position);
      vertex.normal = RightHanded(vertex.normal);
      vertex.outline = RightHanded(vertex.outline);
      bounds.Add(vertex.position);
    }
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
      // Mirroring turns each triangle inside out; going from 0, 1, 2 to 0, 2, 1 makes it face
      // outwards again.
      std::swap(surface.indices[i + 1], surface.indices[i + 2]);
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialNamed(surface.material);
    primitive.indices = AddAccessor(surface.indices, TINYGLTF_TYPE_SCALAR);
    primitive.attributes["POSITION"] = AddAttribute(surface, &Vertex::position);
    // glTF requires these limits for positions. They must be set before another attribute is
    // added, while the last accessor is still that of POSITION, and be taken from the mirrored
    // vertices.
    gltf.accessors.back().minValues = Doubles(bounds.low);
    gltf.accessors.back().maxValues = Doubles(bounds.high);
    primitive.attributes["NORMAL"] = AddAttribute(surface, &Vertex::normal);
    primitive.attributes["COLOR_0"] = AddAttribute(surface, &Vertex::color);
    if (surface.hasChannels) {
      primitive.attributes["_CHANNELS"] = AddAttribute(surface, &Vertex::channels);
    }
    if (surface.hasCreases) {
      primitive.attributes["_OUTLINE"] = AddAttribute(surface, &Vertex::outline);
    }
    if (surface.hasUvs) {
      primitive.attributes["TEXCOORD_0"] = AddAttribute(surface, &Vertex::uv);
    }
    return primitive;
  }

  template <class Vector>
  int AddAttribute(const Surface& surface, Vector Vertex::*member) {
    constexpr int kTypes[] = {TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4};
    std::vector<Vector> values;
    for (const Vertex& vertex : surface.vertices) {
      values.push_back(vertex.*member);
    }
    // A vector's length of 2, 3 or 4 picks entry 0, 1 or 2.
    return AddAccessor(values, kTypes[Vector::length() - 2]);
  }

  template <class Element>
  int AddAccessor(const std::vector<Element>& values, int type) {
    // Only indices are scalars here. Elements must consist of 32-bit parts, as the component types
    // below say; this also keeps each view at a multiple of 4 bytes without padding.
    const bool isIndex = type == TINYGLTF_TYPE_SCALAR;
    std::vector<unsigned char>& data = gltf.buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    // Must be taken before the insertion, when the end of the data is still where this view
    // starts.
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(Element);
    view.target = isIndex ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor accessor;
    accessor.bufferView = Push(gltf.bufferViews, view);
    accessor.componentType = isIndex ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = values.size();
    accessor.type = type;
    return Push(gltf.accessors, accessor);
  }

  int MaterialNamed(const std::string& name) {
    const auto known = std::ranges::find(gltf.materials, name, &tinygltf::Material::name);
    if (known != gltf.materials.end()) {
      return static_cast<int>(known - gltf.materials.begin());
    }
    tinygltf::Material material;
    material.name = name;
    // The default in glTF is 1, which would make everything look like metal.
    material.pbrMetallicRoughness.metallicFactor = 0;
    return Push(gltf.materials, material);
  }

  tinygltf::Model gltf;
};

}  // namespace

std::string WriteGlb(const Part& model) {
  return GlbWriter().Write(model);
}

}  // namespace bake
