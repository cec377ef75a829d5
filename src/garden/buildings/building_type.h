#pragma once

/// The numbers are saved.
enum class BuildingType {
  treeWithSwing,
  rainbowCastle,
  candyFactory,
  docks,
  hammock,
  butterflyField,
  mushroomGarden
};

/// The tiles that outline a hidden building on the cells already cleared.
enum class BuildingBlueprintType { cornerPiece, straightPiece, middlePiece };
