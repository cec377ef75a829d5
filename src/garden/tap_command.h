#pragma once

#include "engine/core/ref.h"

class GardenController;
class GardenPOI;

/// Answers a tap on a point of interest: sends a Brewlet to work there, or else does what its kind does.
/// Gives whether a Brewlet was sent.
bool RunTapCommand(GardenController& garden, Ref<GardenPOI> touched);
