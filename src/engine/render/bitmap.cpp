/*
 * Converts pictures between PNG bytes and pixels held bottom row first, and colours between floats
 * and bytes. Reading and writing both go through libpng's simplified API with a negative stride,
 * which turns the rows over on the way.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>

namespace {

constexpr png_uint_32 kLargestSide = 8192;

uint8_t ToByte(float channel) {
  // Clamping comes first, since a float outside 0 to 1 would not fit the byte. 0.5 gives 127.5,
  // which rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// A negative stride tells libpng that the bottom row comes first.
png_int_32 BottomUpStride(const png_image& image) {
  return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Negative sides become 0. The pixel count needs `this->`, because the bare names mean the
// parameters, which are not clamped.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return std::nullopt;
  }
  // The size is known from the header, so an oversized picture is refused before its pixels are
  // allocated. Stopping between the begin and finish calls leaves libpng's state to be freed by
  // hand.
  if (image.width > kLargestSide || image.height > kLargestSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), BottomUpStride(image), nullptr)) {
    return std::nullopt;
  }
  return bitmap;
}

std::string Bitmap::ToPng() const {
  if (pixels.empty()) {
    return {};
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound. Writing replaces `size` with the true length, to which the string is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), BottomUpStride(image),
                                 nullptr)) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  // Walks only the overlap: a picture 4 wide pasted at x = -1 fills columns 0 to 2 from its own
  // columns 1 to 3.
  for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
      At(column, row) = other.At(column - x, row - y);
    }
  }
}
