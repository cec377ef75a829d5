#pragma once

#include "foundation/routines/object_animation_base.h"

/// The way-points of a level's wand. They stand outside the class, as the ingredients' do, since its base
/// needs them; and the name `IngredientPosition` is the ingredients' already.
enum class WandPosition { StartPosition, CauldronPosition, ExitPosition, WavePosition };

/// Carries the wand to the pot and away again.
class WandAnimation : public ObjectAnimationBase<WandPosition> {};
