#include "garden/grid/garden_store.h"

#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "foundation/save/player_data.h"

namespace {

/// A cell that cannot be played costs that cell alone, so only the grid's shape is asked for here.
std::optional<GardenGrid> ReadPlayable(const std::string& text) {
  std::optional<GardenGrid> grid = GardenGrid::FromJson(text);
  return grid && grid->IsConsistent() ? std::move(grid) : std::nullopt;
}

}  // namespace

GardenGrid GardenStore::Load(int worldIdx, const GardenGrid& fallback) {
  if (std::optional<GardenGrid> stored = Peek(worldIdx)) {
    return *stored;
  }
  if (const std::string unreadable = Entry(worldIdx); !unreadable.empty()) {
    Preferences::KeepAside(Format("UnreadableGardenGrid{0}.", worldIdx), unreadable);
  }
  GardenGrid fresh = Layout(worldIdx).value_or(fallback);
  if (!fresh.IsConsistent()) {
    fresh.InitGrid();
  }
  const std::string text = fresh.ToJson();
  SetEntry(worldIdx, text);
  // Read back, so that it shares no records with the fallback.
  return GardenGrid::FromJson(text).value();
}

std::optional<GardenGrid> GardenStore::Peek(int worldIdx) {
  return ReadPlayable(Entry(worldIdx));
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
