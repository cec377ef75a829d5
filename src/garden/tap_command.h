#pragma once

#include <initializer_list>

#include "engine/core/ref.h"
#include "garden/grid/cell_type.h"

class GardenController;
class GardenPOI;

/// Answers a tap on a point of interest: sends a Brewlet to work there, or else does what its kind does.
/// Gives whether a Brewlet was sent.
bool RunTapCommand(GardenController& garden, Ref<GardenPOI> touched);

/// The owner of a secondary cell when the owner is of one of those kinds, and otherwise the point itself.
Ref<GardenPOI> OwnerIfOfKind(Ref<GardenPOI> poi, std::initializer_list<CellType> kinds);
