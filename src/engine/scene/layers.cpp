/*
 * Maps layer names to indices and back, and builds masks from them, using a list read once, at
 * first use.
 */
#include "engine/scene/layers.h"

#include <vector>

#include "engine/assets/content_files.h"
#include "engine/core/lists.h"

namespace {

std::vector<std::string> ReadNames() {
  if (!ContentFiles::Exists("layers.json")) {
    return {"Default"};
  }
  std::vector<std::string> names;
  const Json json = ContentFiles::ReadJson("layers.json");
  for (const Json& name : json.Items()) {
    names.push_back(name.AsText());
  }
  return names;
}

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = ReadNames();
  return names;
}

}  // namespace

int Layers::IndexOf(std::string_view name) {
  const int index = ::IndexOf(Names(), name);
  // A name past the 32nd counts as unknown, since a mask has no bit for it.
  return index < kCount ? index : -1;
}

std::string Layers::NameOf(int layer) {
  return HasIndex(Names(), layer) ? Names()[layer] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    // Unknown names are skipped, as a shift by -1 is undefined. Layers 1 and 3 give bits 2 + 8 =
    // 10.
    if (const int layer = Layers::IndexOf(name); layer >= 0) {
      mask.bits |= 1u << layer;
    }
  }
  return mask;
}
