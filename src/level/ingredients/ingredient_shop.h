#pragma once

#include "engine/core/ref.h"

class IngredientBase;

/// Unlocks an ingredient on the shelf, for crystals or for a video.
class IngredientShop {
 public:
  /// Tells the player when they are short of crystals.
  static void Buy(Ref<IngredientBase> ingredient);
  static void OfferVideo(Ref<IngredientBase> ingredient);
};
