#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

/// The picture, price and buy button of one ingredient, for whatever sells it for mana crystals.
struct IngredientOffer {
  void Describe(Fields& fields);

  /// An empty name keeps the authored one. `onBought` may be empty.
  void Setup(const std::string& name, Action onBought);

  Ref<Image> image;
  Ref<Label> text;
  Ref<Button> btn;
  std::string ingredientName;
};
