#pragma once

#include <memory>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

class Material;
class Mesh;
class MeshRenderer;
enum class ShadowMode;

/// One generated mesh on show. It keeps its stencil value and render queue across changes of material.
class MeshObject : public Component {
 public:
  /// The object's renderer, which also holds the mesh; added if there is none. A renderer here carries its
  /// own mesh, with no filter beside it, so there is no second getter for the filter.
  Ref<MeshRenderer> GetMr();
  Bounds BoundingBox();

  void SetMesh(std::shared_ptr<Mesh> m);
  void SetMaterial(std::shared_ptr<Material> mat);
  void SetStencilAndRenderQueue(int stencil, int renderQueue);
  void SetShadowMode(ShadowMode mode);

 private:
  Ref<MeshRenderer> mr;
  bool hasStencil = false;
  int stencilValue = 0;
  int renderQueueValue = 0;
};
