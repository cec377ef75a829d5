#pragma once

/// What stands on a cell of the garden. The numbers are saved.
enum class CellType {
  Empty,
  Shrub,
  FlowerBed,
  BuriedTreasure,
  HiddenBuilding,
  Building,
  MultiCell,
  ManaTree,
  Portal,
  PortalGem,
  Cauldron,
  Egg,
};
