#pragma once

#include "engine/core/maths.h"

class GardenGrid;
struct CellData;

/// Whether the cell is of a known kind, with a record that can be read, that names only things which exist,
/// and that fits the cell. An empty record is the kind's default one.
bool HasSoundRecord(const CellData& cell);
/// Whether a point can stand on that cell of a consistent grid: its kind is known, what it covers is whole,
/// and its record, or else the kind's default one, is sound. A secondary cell asks this of its owner too.
bool CanBePlayed(const GardenGrid& grid, Vec2Int position);
