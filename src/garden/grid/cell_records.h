#pragma once

#include "engine/core/maths.h"

class GardenGrid;
struct CellData;

/// How much of a cell's own record can be read. An empty record is the kind's default one, and is whole.
enum class RecordState {
  Whole,
  /// Some of its members cannot be read, or some items of its lists; they read as their defaults, or are left
  /// out.
  InPart,
  /// It is no record at all, does not fit the cell, or the cell is of no known kind.
  Unsound,
};

RecordState RecordStateOf(const CellData& cell);
/// Whether the cell is of a known kind, with a record that can be read at least in part, and that fits the
/// cell.
bool HasSoundRecord(const CellData& cell);
/// Whether a point can stand on that cell of a consistent grid: its kind is known, what it covers is whole,
/// and its record, or else the kind's default one, is sound. A secondary cell asks this of its owner too.
bool CanBePlayed(const GardenGrid& grid, Vec2Int position);
