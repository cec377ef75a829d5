#pragma once

#include "engine/core/ref.h"

class IngredientBase;
class SceneObject;

/// What the reward popups share: a prize as a model in front of the screen, and the ad below it.
class PrizeDisplay {
 public:
  /// A copy of a template under a pivot, to be looked at only.
  static Ref<SceneObject> ShowModel(Ref<SceneObject> original, Ref<SceneObject> pivot);
  /// Also shows the child of `rarity` that stands for the ingredient's rarity.
  static Ref<SceneObject> ShowIngredient(Ref<IngredientBase> ingredient, Ref<SceneObject> pivot,
                                         Ref<SceneObject> rarity);
  static void ShowNativeAd(bool shown);
};
