#pragma once

class GardenGrid;

/// Whether every cell of a consistent grid is of a known kind, with a record that can be read, that names
/// only things which exist, and that fits the cell. An empty record is the default one.
bool HasSoundCellRecords(const GardenGrid& grid);
