#pragma once

#include <memory>
#include <string>

#include "engine/assets/resource.h"
#include "engine/ui/anchors.h"

class Texture;

/// A picture for UI. One pixel of it is one canvas unit.
class Sprite : public Resource {
 public:
  /// content/sprites/NAME.png. A file NAME.sprite.json beside it may give a "border", which keeps its
  /// size when the picture is stretched.
  static std::shared_ptr<Sprite> Load(const std::string& name);
  static bool Exists(const std::string& name);
  /// Shows a texture made at run time. The texture must not change afterwards, since the atlas keeps a
  /// copy of what it first showed.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

  /// Empty for one made at run time.
  const std::string& Name() const { return name; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  Vec2 Size() const;
  const Edges& Border() const { return border; }

 private:
  std::string name;
  std::shared_ptr<Texture> texture;
  Edges border;
};
