#pragma once

#include "engine/render/gpu/render_target.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// The yardstick for a frame's cost on this machine: 60 toon-lit meshes of 1,000 triangles that fill the
/// screen, antialiased. It stays apart from the game's scene, and is neither merged nor simplified.
class ReferenceFrame {
 public:
  ReferenceFrame();

  /// Asks for the picture, as far as the window's framebuffer.
  void Draw();

 private:
  Mesh ball;
  Material material;
  RenderTarget target;
};
