#pragma once

#include <array>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/maths.h"

/// Places on the border of a rectangle centred on the origin, measured along it: from the middle of the top
/// side to the right, down, to the left, up and back to the middle, so that the seam is far from the bar.
class BorderPlaces {
 public:
  /// Something that takes room along the border, on either side of its place.
  struct Item {
    float place = 0;
    float halfLength = 0;
    /// It stays, and the others keep clear of it.
    bool fixed = false;
  };

  explicit BorderPlaces(Vec2 halfSize) : half(halfSize) {}

  float Length() const { return 4 * (half.x + half.y); }
  /// The place nearest to a point.
  float Along(Vec2 point) const;
  /// Past either end, it goes on round the border.
  Vec2 At(float place) const;
  /// Fixed items for the stretches of the border that lie within `reach` of a rectangle.
  std::vector<Item> Covered(const Rect& rect, float reach) const;
  /// The items' places, moved as little as can be, in the same order, so that none covers another.
  static std::vector<float> Spread(const std::vector<Item>& items);

 private:
  /// Those that the places pass, from the first to the last.
  std::array<Vec2, 6> Corners() const;

  Vec2 half;
};
