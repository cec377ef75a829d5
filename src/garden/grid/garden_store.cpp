#include "garden/grid/garden_store.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "foundation/save/player_data.h"
#include "foundation/save/player_data_util.h"
#include "garden/grid/cell_array.h"
#include "garden/grid/cell_records.h"
#include "garden/grid/grid_salvage.h"

namespace {

/// A cell that cannot be played costs that cell alone, so only the grid's shape is asked for here.
std::optional<GardenGrid> ReadPlayable(const std::string& text) {
  std::optional<GardenGrid> grid = GardenGrid::FromJson(text);
  return grid && grid->IsConsistent() ? std::move(grid) : std::nullopt;
}

/// What can be read of a grid that cannot be played as it stands, on the shape of `start`. Nothing for a
/// text in which no JSON object was begun.
std::optional<GardenGrid> Salvage(const std::string& text, const GardenGrid& start) {
  bool isWhole = true;
  const std::optional<Json> json = Json::ParseSalvaging(text, &isWhole);
  if (!json || !json->IsObject()) {
    return std::nullopt;
  }
  return SalvageGrid(*json, start);
}

/// Whether each cell's own record can be read whole.
bool HasWholeRecords(const GardenGrid& grid) {
  return std::ranges::all_of(CellsOf({0, 0}, grid.GridMax()), [&](Vec2Int position) {
    return RecordStateOf(*grid.GetCell(position)) == RecordState::Whole;
  });
}

/// The grid's copy in the backup as the game found it at launch, when that can be played and its cells'
/// records read whole.
std::optional<GardenGrid> WholeBackup(int worldIdx) {
  const char* key = worldIdx == 0 ? "gardenGrid" : worldIdx == 1 ? "gardenGrid2" : nullptr;
  std::optional<GardenGrid> backup = key ? ReadPlayable(PlayerDataUtil::BackupText(key)) : std::nullopt;
  return backup && HasWholeRecords(*backup) ? std::move(backup) : std::nullopt;
}

/// Where a world starts: its layout, or failing that `fallback`, filled with empty cells if need be.
GardenGrid Start(int worldIdx, const GardenGrid& fallback) {
  GardenGrid start = GardenStore::Layout(worldIdx).value_or(fallback);
  if (!start.IsConsistent()) {
    start.InitGrid();
  }
  return start;
}

}  // namespace

GardenGrid GardenStore::Load(int worldIdx, const GardenGrid& fallback) {
  const std::string entry = Entry(worldIdx);
  const std::string asideKey = Format("UnreadableGardenGrid{0}.", worldIdx);
  std::optional<GardenGrid> stored = ReadPlayable(entry);
  if (!entry.empty() && (!stored || !HasWholeRecords(*stored))) {
    // Damaged since the backup was written, whose copy may be whole.
    if (std::optional<GardenGrid> backup = WholeBackup(worldIdx)) {
      Preferences::KeepAside(asideKey, entry);
      LogWarning(Format("The saved grid of world {0} cannot be read whole; its copy in the backup is used",
                        worldIdx));
      SetEntry(worldIdx, backup->ToJson());
      return *backup;
    }
  }
  if (stored) {
    // Its points read what they can of their damaged records, and save over them.
    if (!HasWholeRecords(*stored)) {
      Preferences::KeepAside(asideKey, entry);
    }
    return *stored;
  }
  GardenGrid fresh = Start(worldIdx, fallback);
  if (!entry.empty()) {
    Preferences::KeepAside(asideKey, entry);
    fresh = Salvage(entry, fresh).value_or(fresh);
  }
  const std::string text = fresh.ToJson();
  SetEntry(worldIdx, text);
  // Read back, so that it shares no records with the fallback.
  return GardenGrid::FromJson(text).value();
}

std::optional<GardenGrid> GardenStore::Peek(int worldIdx) {
  const std::string entry = Entry(worldIdx);
  if (std::optional<GardenGrid> stored = ReadPlayable(entry)) {
    return stored;
  }
  const std::optional<GardenGrid> layout = Layout(worldIdx);
  return layout ? Salvage(entry, *layout) : std::nullopt;
}

std::optional<GardenGrid> GardenStore::Layout(int worldIdx) {
  return ReadPlayable(Content::Text("initGridLayout" + ToText(worldIdx)).value_or(""));
}

std::string GardenStore::Entry(int worldIdx) {
  if (worldIdx == 0) {
    return PlayerData::SavedGardenGrid();
  }
  return worldIdx == 1 ? PlayerData::SavedGardenGrid2() : "";
}

void GardenStore::SetEntry(int worldIdx, const std::string& text) {
  if (worldIdx == 0) {
    PlayerData::SetSavedGardenGrid(text);
  } else if (worldIdx == 1) {
    PlayerData::SetSavedGardenGrid2(text);
  }
}
