/*
 * Moves an ingredient by handing its rigid body to the Move inherited from the base class.
 */
#include "level/ingredients/ingredient_animation.h"

#include "level/ingredients/ingredient_base.h"

void IngredientAnimation::Move(Ref<IngredientBase> ingredient, IngredientPosition position,
                               Action onComplete) {
  Move(ingredient->rb, position, std::move(onComplete));
}
