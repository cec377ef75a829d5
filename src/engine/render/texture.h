#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resource.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl_object.h"

struct TextureOptions {
  /// For a picture that is shown smaller than it is, and seldom changes.
  bool mipmaps = false;
  bool repeat = false;
};

/// A picture that materials can show. It stays in main memory, and reaches the GPU when it is next drawn.
class Texture : public Resource {
 public:
  explicit Texture(Bitmap pixels, TextureOptions options = {});

  /// The PNG file of that path in the content, without its extension: "sprites/Star".
  static std::shared_ptr<Texture> Load(const std::string& name);

  /// Keeps the picture packed, in a fraction of the memory. Null for bytes that are not a whole PNG file.
  static std::shared_ptr<Texture> FromPng(std::string bytes, TextureOptions options = {});

  virtual int Width() const { return packed ? packed->width : pixels.Width(); }
  virtual int Height() const { return packed ? packed->height : pixels.Height(); }
  /// A copy of its pixels. A render texture has none: see `RenderTexture::Read`.
  Bitmap ToBitmap() const;
  /// The pixels, to be changed or replaced before the next picture is drawn.
  Bitmap& Edit();

  /// For the painter: puts it on the active texture unit.
  virtual void Bind() const;

 protected:
  /// Binds its storage on the GPU. True if that had to be made first, and so holds nothing yet.
  bool BindStorage() const;
  /// Copies a picture into the bound storage, and gives it back premultiplied, as it was stored.
  static Bitmap Upload(Bitmap picture, int left, int bottom);

 private:
  struct Packed {
    std::string png;
    int width = 0;
    int height = 0;
  };

  /// Empty while the picture is packed.
  Bitmap pixels;
  std::optional<Packed> packed;
  TextureOptions options;
  mutable GlObject uploaded;
};
