#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// The 32 layers that objects are sorted into for cameras, rays and collisions. content/layers.json
/// lists their names; layer 0 is "Default".
class Layers {
 public:
  static constexpr int kCount = 32;

  /// -1 for an unknown name.
  static int IndexOf(std::string_view name);
  static std::string NameOf(int layer);
};

/// A set of layers. In content: a list of names, "all", or {"except": [names]}.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return ((bits >> (layer & 31)) & 1) != 0; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};
