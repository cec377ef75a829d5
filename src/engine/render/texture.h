#pragma once

#include <memory>
#include <string>

#include "engine/assets/resource.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl_object.h"

struct TextureOptions {
  /// For a picture that is shown smaller than it is, and seldom changes.
  bool mipmaps = false;
  bool repeat = false;
};

/// A picture that materials can show. Its pixels stay in main memory, and reach the GPU when it is next
/// drawn.
class Texture : public Resource {
 public:
  explicit Texture(Bitmap pixels, TextureOptions options = {});

  /// The PNG file of that path in the content, without its extension: "sprites/Star".
  static std::shared_ptr<Texture> Load(const std::string& name);

  virtual int Width() const { return pixels.Width(); }
  virtual int Height() const { return pixels.Height(); }
  /// A render texture has none: see `RenderTexture::Read`.
  const Bitmap& Pixels() const { return pixels; }
  /// The pixels, to be changed or replaced before the next picture is drawn.
  Bitmap& Edit();
  /// The same for a change within some rows, which is cheaper to pass on.
  Bitmap& EditRows(int first, int count);

  /// For the painter: puts it on the active texture unit.
  virtual void Bind() const;

 private:
  void UploadStaleRows() const;

  Bitmap pixels;
  TextureOptions options;
  mutable GlObject uploaded;
  mutable int firstStaleRow = 0;
  mutable int endStaleRow = 0;
};
