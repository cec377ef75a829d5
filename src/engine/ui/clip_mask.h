#pragma once

#include "engine/ui/ui_element.h"

/// Cuts everything below its object, models and particles too, to its rectangle, for the eye and for the
/// pointer.
class ClipMask : public UiElement {};
