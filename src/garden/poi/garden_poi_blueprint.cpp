// The tiles that mark out where a building will stand.

#include "foundation/common/editor_actions.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_poi.h"
#include "level/content/mesh_assets.h"

namespace {

struct Tile {
  BuildingBlueprintType piece;
  /// In degrees; 0 leaves the template as it is turned.
  float turn;
};

// Two templates serve all the edges: the straight one is turned for vertical sides, and the corner
// one goes round in quarter turns. A cell without a direction gets the middle piece.
Tile TileFor(BlueprintDirection direction) {
  using enum BuildingBlueprintType;
  switch (direction) {
    case BlueprintDirection::horizontal:
      return {straightPiece, 0};
    case BlueprintDirection::vertical:
      return {straightPiece, 90};
    case BlueprintDirection::bottomRighCorner:
      return {cornerPiece, -180};
    case BlueprintDirection::bottomLeftCorner:
      return {cornerPiece, -90};
    case BlueprintDirection::topLeftCorner:
      return {cornerPiece, 0};
    case BlueprintDirection::topRightCorner:
      return {cornerPiece, 90};
    case BlueprintDirection::none:
      break;
  }
  return {middlePiece, 0};
}

}  // namespace

bool GardenPOI::IsCellBuilding(Vec2Int cellPos) const {
  // The array goes by offset from the owning cell: with the owner at (4, 5), cell (6, 6) is asked
  // for as (2, 1).
  return bluePrintParts.Has(cellPos - Cell());
}

BlueprintDirection GardenPOI::CalculateBlueprintType(Vec2Int cellPos) const {
  const bool left = IsCellBuilding(cellPos + Vec2Int(-1, 0));
  const bool right = IsCellBuilding(cellPos + Vec2Int(1, 0));
  const bool up = IsCellBuilding(cellPos + Vec2Int(0, 1));
  const bool down = IsCellBuilding(cellPos + Vec2Int(0, -1));
  // True when just one axis has neighbours on both sides. The middle of the bottom row of a 3 by 2
  // footprint has left, right and up, but not down, so it is horizontal.
  if ((left && right) != (up && down)) {
    return left && right ? BlueprintDirection::horizontal : BlueprintDirection::vertical;
  }
  // Catches inner cells with all four neighbours, and the ends of a footprint one cell wide.
  if (left == right || up == down) {
    return BlueprintDirection::none;
  }
  // Exactly one neighbour is left on each axis, and y grows upwards: a cell with neighbours above
  // and to the right is the bottom left corner.
  if (up) {
    return right ? BlueprintDirection::bottomLeftCorner : BlueprintDirection::bottomRighCorner;
  }
  return right ? BlueprintDirection::topLeftCorner : BlueprintDirection::topRightCorner;
}

void GardenPOI::SetBluePrintMesh(Vec2Int cellPos) {
  const Tile tile = TileFor(CalculateBlueprintType(cellPos));
  if (const Ref<SceneObject> piece = MeshAssets::GetBuildingBluePrint(tile.piece)) {
    // A turn replaces the template's own rotation and is not added to it.
    const Quat rotation = tile.turn == 0 ? piece->Rotation() : AngleAxis(tile.turn, kUp);
    bluePrintParts[cellPos - Cell()] =
        Instantiate(piece, Controller()->grid.GridPosToWorld(cellPos), rotation, Owner());
  }
}

void GardenPOI::DeleteBluePrintParts() {
  for (const Ref<SceneObject>& piece : bluePrintParts) {
    EditorActions::DestroyImmidiate(piece);
  }
}
