#include "garden/grid/garden_store.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "foundation/save/player_data.h"

namespace {

std::optional<GardenGrid> ReadPlayable(const std::string& text) {
  std::optional<GardenGrid> grid = GardenGrid::FromJson(text);
  return grid && grid->IsConsistent() ? std::move(grid) : std::nullopt;
}

/// Under the first key that is free, so that no earlier one is lost.
void KeepUnreadable(int worldIdx, const std::string& text) {
  int copy = 0;
  std::string key;
  do {
    key = Format("UnreadableGardenGrid{0}.{1}", worldIdx, copy++);
  } while (Preferences::Has(key));
  Preferences::SetString(key, text);
  LogError("The saved garden cannot be played. It starts afresh, and is kept as " + key);
}

}  // namespace

GardenGrid GardenStore::Load(int worldIdx, const GardenGrid& fallback) {
  if (std::optional<GardenGrid> stored = Peek(worldIdx)) {
    return *stored;
  }
  if (const std::string unreadable = Entry(worldIdx); !unreadable.empty()) {
    KeepUnreadable(worldIdx, unreadable);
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
