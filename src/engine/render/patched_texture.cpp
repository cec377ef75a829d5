/*
 * Sends the waiting patches to the GPU when the texture is bound, making the unmade ones in
 * parallel first.
 */
#include "engine/render/patched_texture.h"

#include <utility>

#include "engine/core/side_by_side.h"

void PatchedTexture::Bind() const {
  BindStorage();
  std::vector<Patch> patches = std::exchange(waiting, {});
  std::vector<Patch*> unmade;
  for (Patch& patch : patches) {
    if (patch.make) {
      unmade.push_back(&patch);
    }
  }
  RunSideBySide(unmade.size(), [&unmade](size_t index) { unmade[index]->pixels = unmade[index]->make(); });
  // Uploaded in the order of pasting, so that a later patch covers an earlier one where they
  // overlap.
  for (Patch& patch : patches) {
    Upload(std::move(patch.pixels), patch.corner.x, patch.corner.y);
  }
}
