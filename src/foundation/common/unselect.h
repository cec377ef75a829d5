#pragma once

#include "engine/scene/component.h"

/// Marks a generated child object, which is not meant to be edited by hand.
class Unselect : public Component {};
