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

void AllocateBoundTexture(int width, int height, const TextureOptions& options) {
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    const auto texture = FromPng(ContentFiles::ReadBytes(name + ".png"), {.mipmaps = true});
    if (!texture) {
      throw ContentError(name + ".png: not a PNG picture");
    }
    return texture;
  });
}

std::shared_ptr<Texture> Texture::FromPng(std::string bytes, TextureOptions options) {
  const std::optional<Bitmap> picture = Bitmap::FromPng(bytes);
  if (!picture) {
    return nullptr;
  }
  const auto texture = std::make_shared<Texture>(Bitmap(), options);
  bytes.shrink_to_fit();
  texture->packed = {std::move(bytes), picture->Width(), picture->Height()};
  return texture;
}

Bitmap Texture::ToBitmap() const {
  return packed ? Bitmap::FromPng(packed->png).value() : pixels;
}

Bitmap& Texture::Edit() {
  if (packed) {
    pixels = ToBitmap();
    packed.reset();
  }
  uploaded = {};
  return pixels;
}

void Texture::Bind() const {
  if (BindStorage()) {
    Upload(ToBitmap(), 0, 0);
    if (options.mipmaps) {
      glGenerateMipmap(GL_TEXTURE_2D);
    }
  }
}

bool Texture::BindStorage() const {
  const bool isNew = !uploaded;
  if (isNew) {
    uploaded = GlObject(GlObject::Kind::Texture);
  }
  glBindTexture(GL_TEXTURE_2D, uploaded.Name());
  if (isNew) {
    AllocateBoundTexture(Width(), Height(), options);
  }
  return isNew;
}

void Texture::Upload(Bitmap picture, int left, int bottom) {
  std::ranges::transform(picture.Pixels(), picture.Pixels().begin(), MultipliedByAlpha);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, picture.Width(), picture.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, picture.Pixels().data());
}
