#pragma once

#include <memory>

#include "engine/scene/component.h"

class Mesh;
class MeshCollider;
class MeshRenderer;

/// Gives its renderer a finely divided floor, for shaders that move vertices, and its mesh collider, if it
/// has one, a plain quad of the same extent.
class MeshBuild : public Component {
 public:
  void Describe(Fields& fields) override;
  void BuildMesh();

  /// Vertices along x and z. The first frame sets both to 50, whatever they were.
  int splitsX = 100;
  int splitsY = 100;
  /// Whether the material gets `textureSize` as its "_TextureSize".
  bool setTextureSize = false;
  int textureSize = 100;
  /// The extent along x and z.
  float scaleX = 1;
  float scaleY = 1;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  std::shared_ptr<Mesh> MakeGrid() const;
  std::shared_ptr<Mesh> MakeQuad() const;

  bool autoInit = false;
  Ref<MeshRenderer> mf;
  Ref<MeshCollider> mc;
};
