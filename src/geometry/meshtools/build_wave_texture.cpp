/*
 * Bakes a round wave from a curve and saves it as an image. MakeTexture colours each pixel through
 * ColorAt and keeps the result in tex, which SaveTexture writes out, so baking has to come first.
 */
#include "geometry/meshtools/build_wave_texture.h"

#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

void BuildWaveTexture::Describe(Fields& fields) {
  fields.Value("size", size);
  fields.Value("radialSize", radialSize);
  fields.Value("curve", curve);
  fields.Value("positiveColor", positiveColor);
  fields.Value("negativeColor", negativeColor);
  fields.Value("path", path);
  fields.Value("fileName", fileName);
}

Color BuildWaveTexture::ColorAt(Vec2 pixel) const {
  const Vec2 centre(size / 2);
  // With a radialSize of 50, a pixel 25 away reads the curve at 0.5, and one beyond 50 reads it
  // below 0.
  const float height = curve.Evaluate(1 - Distance(centre, pixel) / radialSize);
  // Alpha is set after the scaling, so that low waves turn dark rather than transparent.
  return (height > 0 ? positiveColor * height : negativeColor * -height).WithAlpha(1);
}

void BuildWaveTexture::MakeTexture() {
  // ColorAt divides by radialSize, so zero has to be stopped here.
  if (radialSize == 0 || size.x <= 0 || size.y <= 0) {
    return;
  }
  Bitmap pixels(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      pixels.At(x, y) = Pixel::From(ColorAt(Vec2(x, y)));
    }
  }
  tex = std::make_shared<Texture>(std::move(pixels), TextureOptions{.mipmaps = true});
  const Ref<MeshRenderer> renderer = Owner()->GetInChildren<MeshRenderer>();
  if (renderer && renderer->SharedMaterial()) {
    renderer->SharedMaterial()->SetMainTexture(tex);
  }
}

std::string BuildWaveTexture::SaveTexture() {
  if (!tex || !Files::IsFolder(Files::DataFolder() + "/" + path)) {
    return "";
  }
  const std::string file = path + "/" + fileName + ".png";
  // The bare asset path, with nothing before "Assets/", so that it can be used as it is.
  return Files::Write(Files::DataFolder() + "/" + file, tex->ToBitmap().ToPng()) ? "Assets/" + file : "";
}
