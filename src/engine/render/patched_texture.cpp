#include "engine/render/patched_texture.h"

#include <utility>

void PatchedTexture::Bind() const {
  BindStorage();
  for (Patch& patch : std::exchange(waiting, {})) {
    Upload(std::move(patch.pixels), patch.corner.x, patch.corner.y);
  }
}
