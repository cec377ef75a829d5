#pragma once

#include "foundation/common/custom_save_load_behaviour.h"

/// A piece of a level for authoring tools. The game only lists them.
class LevelSegment : public CustomSaveLoadBehaviour {};
