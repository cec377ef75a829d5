#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>

class Mesh;

/// Simpler versions of a mesh, for when it is small in the picture. Each is made when it is first wanted.
class DetailLevels {
 public:
  /// A level of one mesh's sub-mesh, as `Mesh::Simplified` asks for it.
  struct Wanted {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    float error = 0;
  };

  DetailLevels();
  ~DetailLevels();

  /// One sub-mesh, as a mesh of its own that strays from it by no more than `error` of its units.
  const Mesh& Within(const Mesh& mesh, int subMesh, float error);
  /// Makes those of the levels that `Mesh::Simplified` would make, side by side on several threads, so that a
  /// view that wants many at once does not stall. Nothing may change the meshes meanwhile.
  static void MakeTogether(std::span<const Wanted> wanted);

 private:
  /// By sub-mesh, and by the power of the step that gives the error.
  using Key = std::pair<int, int>;

  static Key KeyOf(int subMesh, float error);

  std::map<Key, std::unique_ptr<Mesh>> levels;
};
