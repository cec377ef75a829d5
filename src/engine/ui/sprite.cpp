/*
 * Makes sprites from textures, and shares the loaded ones by name through a cache.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/content_files.h"
#include "engine/render/texture.h"

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
  static ResourceCache<Sprite> cache;
  return cache.Get(name, [&] {
    const std::shared_ptr<Sprite> sprite = FromTexture(Texture::Load("sprites/" + name));
    sprite->name = name;
    const std::string details = "sprites/" + name + ".sprite.json";
    if (ContentFiles::Exists(details)) {
      Fields fields;
      // Binds the sprite's own border, so that ReadFields writes straight into it. Without the
      // file the border keeps its default.
      fields.Value("border", sprite->border);
      ContentFiles::ReadFields(fields, ContentFiles::ReadJson(details), details);
    }
    return sprite;
  });
}

bool Sprite::Exists(const std::string& name) {
  return ContentFiles::Exists("sprites/" + name + ".png");
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  return sprite;
}

// Needs a texture, so it must not be called on a sprite that has none.
Vec2 Sprite::Size() const {
  return Vec2(texture->Width(), texture->Height());
}
