#pragma once

#include <map>
#include <memory>
#include <utility>

class Mesh;

/// Simpler versions of a mesh, for when it is small in the picture. Each is made when it is first wanted.
class DetailLevels {
 public:
  DetailLevels();
  ~DetailLevels();

  /// One sub-mesh, as a mesh of its own that strays from it by no more than `error` of its units.
  const Mesh& Within(const Mesh& mesh, int subMesh, float error);

 private:
  /// By sub-mesh, and by the power of the step that gives the error.
  std::map<std::pair<int, int>, std::unique_ptr<Mesh>> levels;
};
