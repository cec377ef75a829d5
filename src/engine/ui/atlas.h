#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/bounds.h"

class Bitmap;
class PatchedTexture;
class Sprite;
class Texture;
struct Glyph;

/// One texture that gathers the sprites and glyphs in use, so that a whole screen is a few draws. A sprite
/// is stored at about the size that it is shown at, which keeps it smooth without mipmaps. When the texture
/// is full it starts afresh.
class Atlas {
 public:
  struct Patch {
    const Texture* texture = nullptr;
    Rect uv;
  };

  struct GlyphPatch {
    Patch patch;
    /// Around the origin on the baseline, in font sizes.
    Rect quad;
  };

  static Atlas& Get();

  /// `pixelsPerTexel` is how large the sprite is on the screen. One that is too large gives its own
  /// texture.
  Patch PatchOf(const Sprite& sprite, float pixelsPerTexel);
  GlyphPatch PatchOf(const Glyph& glyph);
  Patch WhitePatch();

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  Atlas();
  void StartAfresh();
  Patch PatchOfPicture(const Sprite& sprite, int halvings);
  Patch CopyOf(const Sprite& sprite, int halvings);
  Patch Add(const Bitmap& picture);
  /// Makes the picture only when the texture is next drawn, side by side with the others that wait.
  Patch AddWhenDrawn(Vec2Int size, std::function<Bitmap()> make);
  Patch PatchAt(Vec2Int corner, Vec2Int size) const;
  Vec2Int Reserve(Vec2Int size);

  std::shared_ptr<PatchedTexture> texture;
  /// Full textures, which the pictures of the frame that filled them may still use.
  std::vector<std::shared_ptr<PatchedTexture>> retired;
  int64_t retiredInFrame = 0;
  std::vector<Shelf> shelves;
  /// By name and by how many times the sprite was halved.
  std::map<std::pair<std::string, int>, Patch> sprites;
  /// A picture made at run time, which has no name. Its texture is held weakly, since it may go, and
  /// another may later stand at its address.
  struct Picture {
    std::weak_ptr<const Texture> texture;
    Patch patch;
  };
  /// By texture and by how many times the picture was halved.
  std::map<std::pair<const Texture*, int>, Picture> pictures;
  std::unordered_map<uint32_t, GlyphPatch> glyphs;
  Patch white;
};
