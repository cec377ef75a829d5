#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/assets/content_files.h"

namespace {

Pixel MultipliedByAlpha(const Pixel& pixel) {
  const auto scaled = [&pixel](uint8_t channel) {
    return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void AllocateBoundTexture(const Bitmap& pixels, const TextureOptions& options) {
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // Blending two mipmap levels would double the cost of every pixel on a software renderer.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureOptions options) : pixels(std::move(pixels)), options(options) {}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
  static ResourceCache<Texture> cache;
  return cache.Get(name, [&name] {
    std::optional<Bitmap> bitmap = Bitmap::FromPng(ContentFiles::ReadBytes(name + ".png"));
    if (!bitmap) {
      throw ContentError(name + ".png: not a PNG picture");
    }
    return std::make_shared<Texture>(std::move(*bitmap), TextureOptions{.mipmaps = true});
  });
}

Bitmap& Texture::Edit() {
  uploaded = {};
  return pixels;
}

Bitmap& Texture::EditRows(int first, int count) {
  const bool wasFresh = firstStaleRow >= endStaleRow;
  firstStaleRow = std::max(wasFresh ? first : std::min(firstStaleRow, first), 0);
  endStaleRow = std::min(wasFresh ? first + count : std::max(endStaleRow, first + count), pixels.Height());
  return pixels;
}

void Texture::Bind() const {
  const bool isNew = !uploaded;
  if (isNew) {
    uploaded = GlObject(GlObject::Kind::Texture);
  }
  glBindTexture(GL_TEXTURE_2D, uploaded.Name());
  if (isNew) {
    AllocateBoundTexture(pixels, options);
    firstStaleRow = 0;
    endStaleRow = pixels.Height();
  }
  if (firstStaleRow < endStaleRow) {
    UploadStaleRows();
  }
}

void Texture::UploadStaleRows() const {
  const size_t width = pixels.Width();
  const int rowCount = endStaleRow - firstStaleRow;
  std::vector<Pixel> rows(width * rowCount);
  std::ranges::transform(pixels.Pixels().subspan(width * firstStaleRow, rows.size()), rows.begin(),
                         MultipliedByAlpha);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, pixels.Width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.data());
  if (options.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  firstStaleRow = 0;
  endStaleRow = 0;
}
