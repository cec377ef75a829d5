#pragma once

#include "foundation/routines/object_animation_base.h"

/// The way-points of a level's wand. They cannot be an enum inside WandAnimation, whose base is a template
/// over them, so they stand beside it under a name of their own.
enum class WandPosition { StartPosition, CauldronPosition, ExitPosition, WavePosition };

/// Carries the wand to the pot and away again.
class WandAnimation : public ObjectAnimationBase<WandPosition> {};
