#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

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

/// The next smaller level of a mipmap: each pixel the mean of the two by two below it, as far as they reach.
Bitmap HalfSize(const Bitmap& picture) {
  Bitmap half(std::max(picture.Width() / 2, 1), std::max(picture.Height() / 2, 1));
  const auto sourceOf = [](int at, int size) { return std::min(at, size - 1); };
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      std::array<int, 4> sum{};
      for (const int dy : {0, 1}) {
        for (const int dx : {0, 1}) {
          const Pixel& pixel =
              picture.At(sourceOf(2 * x + dx, picture.Width()), sourceOf(2 * y + dy, picture.Height()));
          sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
        }
      }
      const auto mean = [](int total) { return static_cast<uint8_t>((total + 2) / 4); };
      half.At(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
    }
  }
  return half;
}

/// Made here, not by the driver: a software renderer draws each level as a picture, and then waits for all
/// its drawing whenever a shader is given that texture, for as long as it keeps that drawing in its lists.
void UploadSmallerLevels(Bitmap premultiplied) {
  for (int level = 1; premultiplied.Width() > 1 || premultiplied.Height() > 1; ++level) {
    premultiplied = HalfSize(premultiplied);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, premultiplied.Width(), premultiplied.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, premultiplied.Pixels().data());
  }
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
    const Bitmap premultiplied = Upload(ToBitmap(), 0, 0);
    if (options.mipmaps) {
      UploadSmallerLevels(premultiplied);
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

Bitmap Texture::Upload(Bitmap picture, int left, int bottom) {
  std::ranges::transform(picture.Pixels(), picture.Pixels().begin(), MultipliedByAlpha);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, picture.Width(), picture.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}
