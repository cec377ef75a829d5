#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

class SceneObject;
class Texture;

/// Marks objects with icons for an authoring editor. The running game shows none, so here the calls do
/// nothing.
class IconManager {
 public:
  enum class LabelIcon { None = -1, Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

  enum class Icon {
    None = -1,
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
  };

  static void SetIcon(Ref<SceneObject> /*object*/, LabelIcon /*icon*/) {}
  static void SetIcon(Ref<SceneObject> /*object*/, Icon /*icon*/) {}
  static void SetIcon(Ref<SceneObject> /*object*/, const std::shared_ptr<Texture>& /*texture*/) {}
  static void RemoveIcon(Ref<SceneObject> /*object*/) {}

  /// `count` empty entries.
  static std::vector<std::shared_ptr<Texture>> GetTextures(const std::string& /*baseName*/,
                                                           const std::string& /*postFix*/, int /*startIndex*/,
                                                           size_t count) {
    return std::vector<std::shared_ptr<Texture>>(count);
  }
};

using IconManagerExtension = IconManager;
