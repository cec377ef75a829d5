#pragma once

#include "level/ingredients/carried_ingredient.h"

/// An ingredient that goes into the pot as it is. Only a drag picks it, never a tap.
class DropIngredient : public CarriedIngredient {
 public:
  void GrabIngredient(Action released, Action completed) override;

 private:
  void Landed() override;
};
