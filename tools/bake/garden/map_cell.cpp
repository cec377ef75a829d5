/*
 * Lays one legend entry over a map cell, so that several entries can be applied in turn to the
 * same cell. A name missing from the entry leaves its field alone, which lets earlier entries show
 * through.
 */
#include "bake/garden/map_cell.h"

#include "engine/core/enum_names.h"

namespace bake {
namespace {

constexpr int kLargestFootprint = 8;

/// For an enum whose values count up from 0.
template <class E>
bool ReadName(const Value& entry, std::string_view key, E& value) {
  const Value* name = entry.Find(key);
  if (!name) {
    return false;
  }
  std::vector<std::string_view> names;
  for (const EnumEntry& known : EnumEntries<E>()) {
    names.push_back(known.name);
  }
  value = static_cast<E>(name->Choice(names));
  return true;
}

}  // namespace

void MapCell::Apply(const Value& entry) {
  ReadName(entry, "type", type);
  // Read into a plain value first, as `shrub` is optional and stays empty until an entry names
  // one. The order of these reads matters: an entry with both "type" and "gem" ends as a
  // PortalGem.
  if (ShrubType growth{}; ReadName(entry, "shrub", growth)) {
    shrub = growth;
    type = CellType::Shrub;
  }
  if (ReadName(entry, "gem", gem)) {
    type = CellType::PortalGem;
  }
  if (ReadName(entry, "hides", hidden)) {
    type = CellType::HiddenBuilding;
  }
  ReadName(entry, "building", building);
  ReadName(entry, "decoration", decoration);
  seconds = entry.Positive("seconds", seconds);
  spawnChest = entry.Flag("spawnChest", spawnChest);
  video = entry.Flag("video", video);
  if (const Value* cells = entry.Find("size")) {
    size = {cells->Items(2)[0].Whole(1, kLargestFootprint), cells->Items()[1].Whole(1, kLargestFootprint)};
    footprintSign = entry.Key();
  }
}

}  // namespace bake
