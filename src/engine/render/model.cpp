/*
 * Turns a glTF file into a tree of parts, and serves it as meshes or as the JSON of an object.
 * AddPart flattens the nodes into `parts`, depth first, giving each a path by which FindPart can
 * look it up. LoadMesh and ObjectJson both split a reference, load the cached model and pick a
 * part from it. The joined mesh of a whole model is made when first asked for.
 */
#include "engine/render/model.h"

#include <map>

#include "engine/assets/content_files.h"
#include "engine/assets/field_types.h"
#include "engine/render/gltf_file.h"

namespace {

struct Reference {
  std::string model;
  /// Empty for the whole model.
  std::string part;
};

Reference Split(const std::string& reference) {
  // Only the first '#' divides, since the key of a part may hold another: "Pot#Lid#2" is part
  // "Lid#2" of "Pot".
  const size_t mark = reference.find('#');
  return {reference.substr(0, mark), mark == std::string::npos ? "" : reference.substr(mark + 1)};
}

std::string PathOf(const std::string& name) {
  return "models/" + name + ".glb";
}

}  // namespace

Model::Model(GltfNode root) {
  AddPart(root, root.name, ".");
}

std::shared_ptr<Model> Model::Load(const std::string& name) {
  static ResourceCache<Model> cache;
  return cache.Get(name, [&name] {
    const std::string bytes = ContentFiles::ReadBytes(PathOf(name));
    try {
      return std::make_shared<Model>(ReadGltf(bytes));
    } catch (const std::exception& error) {
      // The reader is given bytes alone, so the path is added to its message here.
      throw ContentError(PathOf(name) + ": " + error.what());
    }
  });
}

Model::Part& Model::AddPart(GltfNode& node, const std::string& key, const std::string& path) {
  // `parts` is a deque because adding to its end leaves references valid: `part` and the pointers
  // in `children` must outlast the parts added after them.
  Part& part = parts.emplace_back();
  part.key = key;
  part.path = path;
  part.position = node.position;
  part.rotation = node.rotation;
  part.scale = node.scale;
  part.mesh.SetData(std::move(node.mesh));
  // Must follow SetData, which drops the permission.
  part.mesh.AllowSimplifying();
  part.materials = std::move(node.materials);

  std::map<std::string, int> timesSeen;
  for (GltfNode& child : node.children) {
    // A second child "Leg" of "Body" gets the key "Leg#2" and the path "Body/Leg#2".
    const int number = ++timesSeen[child.name];
    const std::string childKey = number == 1 ? child.name : child.name + "#" + std::to_string(number);
    part.children.push_back(&AddPart(child, childKey, path == "." ? childKey : path + "/" + childKey));
  }
  return part;
}

Model::Part& Model::FindPart(const std::string& modelName, std::string_view wanted) {
  // All paths are tried before any key, so a part "Lid" right below the root wins over a "Lid"
  // deeper in the tree.
  for (const auto member : {&Part::path, &Part::key}) {
    if (const auto found = std::ranges::find(parts, wanted, member); found != parts.end()) {
      return *found;
    }
  }
  throw ContentError(PathOf(modelName) + " has no part " + std::string(wanted));
}

std::shared_ptr<Mesh> Model::LoadMesh(const std::string& reference) {
  const auto [name, part] = Split(reference);
  const std::shared_ptr<Model> model = Load(name);
  // This shared_ptr points at the mesh but shares ownership of the model, which holds it.
  return {model, part.empty() ? &model->WholeMesh() : &model->FindPart(name, part).mesh};
}

Mesh& Model::WholeMesh() {
  if (parts.size() == 1) {
    return parts.front().mesh;
  }
  if (!wholeMesh) {
    MeshData whole;
    // The root's own placement is left out, as it is for a model of one part. Appending never
    // starts a sub-mesh, so the joined mesh has just one.
    AppendTree(whole, parts.front(), Mat4(1));
    wholeMesh = std::make_unique<Mesh>(std::move(whole));
    wholeMesh->AllowSimplifying();
  }
  return *wholeMesh;
}

void Model::AppendTree(MeshData& whole, const Part& part, const Mat4& toRoot) {
  whole.Append(part.mesh.Data(), toRoot);
  for (const Part* child : part.children) {
    // The child's transform applies first and then its parent's, which takes its vertices into the
    // space of the root.
    AppendTree(whole, *child, toRoot * Compose(child->position, child->rotation, child->scale));
  }
}

Json Model::ObjectJson(const Json& reference) {
  if (!reference.IsText()) {
    throw ContentError("a model is given by its name");
  }
  const auto [name, part] = Split(reference.AsText());
  const std::shared_ptr<Model> model = Load(name);
  return PartJson(name, model->FindPart(name, part.empty() ? "." : part));
}

Json Model::PartJson(const std::string& modelName, const Part& part) {
  Json json = Json::MakeObject();
  if (!part.mesh.Vertices().empty()) {
    Json& renderer = json.Member("components").Member("MeshRenderer");
    // The path and not the key, which parts in other branches may share.
    renderer.Set("mesh", modelName + "#" + part.path);
    renderer.Set("materials", WriteField(part.materials));
  }
  for (const Part* child : part.children) {
    Json childJson = PartJson(modelName, *child);
    // Placement is written by the parent, so the part that was asked for carries none of its own.
    childJson.Set("position", WriteField(child->position));
    childJson.Set("rotation", WriteField(EulerAngles(child->rotation)));
    childJson.Set("scale", WriteField(child->scale));
    json.Member("children").Set(child->key, std::move(childJson));
  }
  return json;
}
