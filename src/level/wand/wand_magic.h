#pragma once

#include "engine/scene/component.h"

/// Marks the object whose particle system plays while its wand is waved.
class WandMagic : public Component {};
