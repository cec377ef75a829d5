/*
 * Keeps a joined mesh only while each frame asks for it: Find and Add leave an entry marked as
 * used, and NextFrame drops the unmarked ones before it clears the marks.
 */
#include "engine/render/joined_meshes.h"

#include <string_view>
#include <utility>

JoinedMesh* JoinedMeshes::Find(const Key& key) {
  const auto found = entries.find(key);
  if (found == entries.end()) {
    return nullptr;
  }
  if (!found->second.joined.vertices.Exists()) {
    entries.erase(found);
    return nullptr;
  }
  found->second.used = true;
  return &found->second.joined;
}

const JoinedMesh& JoinedMeshes::Add(Key key, JoinedMesh joined) {
  // A new entry starts as used, so it survives the next NextFrame. The reference holds until the
  // entry is erased, since a map does not move its entries.
  return entries.insert_or_assign(std::move(key), Entry{std::move(joined)}).first->second.joined;
}

bool JoinedMeshes::StoodStill(const Key& key) {
  // Two keys of the same hash only cost a join that is not kept.
  const size_t hash = std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(uint32_t)));
  drawnNow.insert(hash);
  return drawnBefore.contains(hash);
}

void JoinedMeshes::NextFrame() {
  std::erase_if(entries, [](const auto& entry) { return !entry.second.used; });
  for (auto& [key, entry] : entries) {
    entry.used = false;
  }
  drawnBefore = std::exchange(drawnNow, {});
}
