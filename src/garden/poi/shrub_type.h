#pragma once

/// The things that Brewlets clear away. The numbers are saved.
enum class ShrubType {
  TallGrass,
  Trunk_01,
  Trunk_02,
  Trunk_03_large,
  Rock_01,
  Rock_02,
  Rock_03_large,
  Tree_01,
  Tree_02,
  Tree_03,
  Tree_04,
  Tree_05,
  Thorns_01,
  Snow_Packedice_01,
  Snow_Packedice_02,
  Snow_LargeTrunk_01,
  Snow_LargeTrunk_02,
  Snow_Rock_01,
  Snow_Rock_02,
  Snow_Tree_01,
  Snow_Tree_02,
  Snow_Tree_03,
  Snow_Tree_04,
  Snow_TallTree_01,
  Snow_TallTree_02,
  Snow_TallTree_03,
  SnowPile_01,
  Withered_Bush_01,
  SnowBush_01,
  Cauldron,
};

/// What is left on a cell after it is cleared. The numbers are saved.
enum class DecorationType { None, Flowers, Clover };
