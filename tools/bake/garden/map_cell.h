#pragma once

#include <optional>
#include <string>

#include "bake/recipe/value.h"
#include "garden/buildings/building_type.h"
#include "garden/buildings/portal_gems.h"
#include "garden/grid/cell_type.h"
#include "garden/poi/shrub_type.h"

namespace bake {

/// What a word of a garden map means: the legend's entries for its signs, laid over each other.
struct MapCell {
  /// What a plot turns into, numbered as the game saves it.
  enum class Hidden { Building, ManaTree, Portal };

  void Apply(const Value& entry);
  /// Clearing it makes the shrubs on all its sides ready.
  bool IsSmallShrub() const { return type == CellType::Shrub && size == glm::ivec2(1); }

  CellType type = CellType::Empty;
  glm::ivec2 size{1};
  /// The sign that gave the size, which all cells of the footprint must have.
  std::string footprintSign;
  float seconds = 0;

  std::optional<ShrubType> shrub;
  bool spawnChest = false;
  DecorationType decoration = DecorationType::None;
  Hidden hidden = Hidden::Building;
  BuildingType building = BuildingType::treeWithSwing;
  PortalGems gem = PortalGems::Blue;
  bool video = false;
};

}  // namespace bake
