/*
 * Turns a garden map drawn as rows of text into the JSON grid that the game reads. Each word in a
 * row is one cell, built up from the legend entries of its characters. The constructor of
 * GardenMap reads all the cells, then gives each one an owner, the bottom left cell of the
 * footprint it belongs to. Only after that can Record write the cells, since an owner carries the
 * details and the other cells just point to it.
 */
#include "bake/garden/map_baker.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/garden/map_cell.h"
#include "bake/recipe/recipe_loader.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;
using Position = glm::ivec2;

constexpr float kCellSize = 2;

Json ToJson(Position pair) {
  return {{"x", pair.x}, {"y", pair.y}};
}

/// The cells of a map, from its bottom left, and the footprints that they form.
class GardenMap {
 public:
  explicit GardenMap(const Value& recipe) : rows(recipe["rows"]) {
    const Value& legend = recipe["legend"];
    for (const Value& row : rows.Items(1)) {
      // The recipe's top row comes first, so each new row goes in front, and y = 0 ends up as the
      // bottom row.
      cells.insert(cells.begin(), ReadRow(row, legend));
      // The front is the row just read and the back is the first one read, so every row is
      // measured against the first.
      if (cells.front().empty() || cells.front().size() != cells.back().size()) {
        row.Fail("every row must have the same number of cells");
      }
    }
    size = Position(cells.front().size(), cells.size());
    // The scan goes column by column and upward, so it meets the bottom left cell of a footprint
    // before the rest. That cell claims the others, which are then passed over.
    for (const Position& position : Footprint({0, 0}, size)) {
      if (!owners.contains(KeyOf(position))) {
        Claim(position);
      }
    }
  }

  Json Record() const {
    Json columns = Json::array();
    for (const Position& position : Footprint({0, 0}, size)) {
      // Indexing past the end of a JSON array extends it, and null turns into an object or array
      // on first use. Positions come with y rising within each x, so each column fills from the
      // bottom.
      columns[position.x]["column"].push_back(CellRecord(position));
    }
    return {{"cellSize", kCellSize}, {"width", size.x}, {"height", size.y}, {"grid", columns}};
  }

 private:
  static std::vector<MapCell> ReadRow(const Value& row, const Value& legend) {
    std::vector<MapCell> read;
    std::istringstream words(row.Text());
    for (std::string word; words >> word;) {
      MapCell& cell = read.emplace_back();
      // The characters are applied in order to the same cell, so a word can combine several legend
      // entries.
      for (const char sign : word) {
        cell.Apply(legend[std::string(1, sign)]);
      }
      // KindRecord reads the shrub of each cell that a hidden building covers, so a missing one is
      // reported here, where the word is known.
      if (cell.type == CellType::HiddenBuilding && !cell.shrub) {
        row.Fail(fmt::format("nothing grows on the hidden cell \"{}\"", word));
      }
    }
    return read;
  }

  /// Column by column, as the game scans them.
  static std::vector<Position> Footprint(Position corner, Position extent) {
    std::vector<Position> positions;
    for (int i = 0; i < extent.x * extent.y; ++i) {
      // For an extent of 2 by 3, i = 4 gives 4 / 3 = 1 and 4 % 3 = 1, the middle of the second
      // column.
      positions.push_back(corner + Position(i / extent.y, i % extent.y));
    }
    return positions;
  }

  // glm vectors have no operator<, which std::map needs of its keys.
  static std::pair<int, int> KeyOf(Position position) { return {position.x, position.y}; }
  bool Has(Position at) const { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; }
  // Row first, then column, and with no range check: a position that may lie outside must pass
  // Has() first.
  const MapCell& At(Position position) const { return cells[position.y][position.x]; }

  void Claim(Position owner) {
    for (const Position& position : Footprint(owner, At(owner).size)) {
      // The order counts: Has() guards At(), and emplace comes last, so that only a fitting cell
      // is claimed. It yields false if another footprint already has the cell.
      if (!Has(position) || At(position).footprintSign != At(owner).footprintSign ||
          !owners.emplace(KeyOf(position), owner).second) {
        rows.Fail(fmt::format("the \"{}\" at ({}, {}) does not fill its size", At(owner).footprintSign,
                              owner.x, owner.y));
      }
    }
  }

  bool IsReady(Position position) const {
    const MapCell& cell = At(position);
    if (!cell.IsSmallShrub()) {
      return cell.shrub || cell.type == CellType::BuriedTreasure || cell.type == CellType::PortalGem;
    }
    // One that only small shrubs surround is made ready by the first of them to go.
    return std::ranges::any_of(
        std::array<Position, 4>{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}},
        [&](Position side) { return Has(position + side) && !At(position + side).IsSmallShrub(); });
  }

  // Called for owners only. The shrubs of a hidden building are listed in Footprint's order,
  // column by column. Types without details give an empty object.
  Json KindRecord(Position position) const {
    const MapCell& cell = At(position);
    switch (cell.type) {
      case CellType::Shrub:
        return {{"spawnChest", cell.spawnChest},
                {"shrubType", cell.shrub.value_or(ShrubType::TallGrass)},
                {"decorationType", cell.decoration}};
      case CellType::HiddenBuilding: {
        Json growth = Json::array();
        for (const Position& covered : Footprint(position, cell.size)) {
          growth.push_back(At(covered).shrub.value());
        }
        return {{"hiddenBuildingType", cell.hidden}, {"buildingType", cell.building}, {"shrubTypes", growth}};
      }
      case CellType::Building:
        return {{"buildingType", cell.building}};
      case CellType::BuriedTreasure:
        return {{"isRV", cell.video}};
      case CellType::PortalGem:
        return {{"gemType", cell.gem}};
      default:
        return Json::object();
    }
  }

  Json CellRecord(Position position) const {
    const MapCell& cell = At(position);
    const Position owner = owners.at(KeyOf(position));
    const bool isOwner = owner == position;
    const Json kind = isOwner ? KindRecord(position) : Json{{"ownerGridPosition", ToJson(owner)}};
    const bool isNeverWorked =
        cell.type == CellType::ManaTree || cell.type == CellType::Portal || cell.type == CellType::Cauldron;
    // The details are stored as JSON text inside a string. An empty cell has "" there, while a
    // type without details has "{}".
    return {{"data", cell.type == CellType::Empty ? "" : kind.dump()},
            {"cellType", isOwner ? cell.type : CellType::MultiCell},
            {"gridPosition", ToJson(position)},
            {"size", ToJson(isOwner ? cell.size : Position(1))},
            {"isReadyToExecute", IsReady(position)},
            {"executeDuration", cell.seconds},
            {"isExecuteCompleted", isOwner && isNeverWorked}};
  }

  // A reference, kept so that Claim can report against the rows; what it refers to must outlive
  // the map.
  const Value& rows;
  /// By row, and then by column.
  std::vector<std::vector<MapCell>> cells;
  Position size;
  // Maps each cell to its owner, which is itself for a single cell. CellRecord looks cells up with
  // at(), so all must be claimed before Record runs.
  std::map<std::pair<int, int>, Position> owners;
};

}  // namespace

void BakeGardenMap(Job& job) {
  RecipeLoader loader(job, ".map.json");
  const Value recipe = loader.Load();
  const GardenMap map(recipe);
  recipe.RejectUnknownKeys();
  // Comes last, after the map has been built and the recipe's keys have been checked.
  job.Write(map.Record().dump());
}

}  // namespace bake
