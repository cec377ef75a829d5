#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class Canvas;
class IngredientBase;
class SceneObject;

/// The small world-space canvases over what lies on a shelf: rarity, lock, price, video and "new".
class ShelfTags {
 public:
  /// Replaces all of an ingredient's tags with those that fit it now.
  static void Refresh(Ref<IngredientBase> ingredient);

  /// A copy of the template on `item`, facing the camera.
  static Ref<Canvas> Hang(Ref<Canvas> tagTemplate, Ref<SceneObject> item, Vec3 localPosition = {0, 1.5f, 0});
  /// Makes a lock tag show the price, in red when the player is short of it, or else the lock.
  static void ShowLock(Ref<Canvas> lock, std::optional<int> price);
  /// Hides a lock or video tag, whose particles burst and stay behind.
  static void Burst(Ref<Canvas> tag);
};
