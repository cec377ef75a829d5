#pragma once

#include "foundation/routines/object_animation_base.h"
#include "level/ingredients/ingredient_position.h"

class IngredientBase;

/// Carries a level's shelves and ingredients onto the table and off it.
class IngredientAnimation : public ObjectAnimationBase<IngredientPosition> {
 public:
  using ObjectAnimationBase::Move;

  void Move(Ref<IngredientBase> ingredient, IngredientPosition position, Action onComplete);
};
