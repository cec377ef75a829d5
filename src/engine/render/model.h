#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/mesh.h"

struct GltfNode;

/// A .glb file of content/models: a tree of named parts, most with a mesh.
class Model : public Resource {
 public:
  explicit Model(GltfNode root);

  static std::shared_ptr<Model> Load(const std::string& name);
  /// See Mesh::Load. The mesh keeps its model alive.
  static std::shared_ptr<Mesh> LoadMesh(const std::string& reference);
  /// What "model": "Name" or "Name#Part" in a template stands for: an object with a child for each part, and
  /// a MeshRenderer wherever there is a mesh.
  static Json ObjectJson(const Json& reference);

 private:
  struct Part {
    /// Its name, numbered if a sibling has the same.
    std::string key;
    /// The keys from below the root down to it; "." for the root.
    std::string path;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Mesh mesh;
    std::vector<std::string> materials;
    std::vector<Part*> children;
  };

  Part& AddPart(GltfNode& node, const std::string& key, const std::string& path);
  /// By path, or else the first of that name. Throws ContentError.
  Part& FindPart(const std::string& modelName, std::string_view wanted);
  Mesh& WholeMesh();
  static void AppendTree(MeshData& whole, const Part& part, const Mat4& toRoot);
  static Json PartJson(const std::string& modelName, const Part& part);

  /// The root comes first.
  std::deque<Part> parts;
  std::unique_ptr<Mesh> wholeMesh;
};
