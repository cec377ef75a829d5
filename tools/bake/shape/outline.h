#pragma once

#include <optional>
#include <vector>

#include "bake/mesh/box.h"

namespace bake {

/// A point that an outline is drawn through: smoothly, or as a corner that is rounded by a radius.
struct Knot {
  Vec2 position;
  std::optional<float> round;
};

struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};

/// A line in the plane. A closed one runs anticlockwise.
class Outline {
 public:
  Outline(std::vector<Knot> knots, bool closed);

  /// Negative inside a closed outline.
  float Distance(Vec2 point) const;
  float Area() const;
  Box Bounds() const;
  /// The radius of the largest circle that fits inside.
  float InnerRadius() const;
  /// Like the distance inside the outline, but with no ridges: it rises to a smooth dome. Negative outside.
  float Depth(Vec2 point) const;
  float GreatestDepth() const;
  /// Few points that follow a closed outline to within `tolerance`. A sharp corner comes twice, once
  /// with the normal of each side.
  std::vector<OutlinePoint> Thinned(float tolerance) const;

 private:
  void Add(Vec2 point);
  void AddCorner(Vec2 before, Vec2 corner, Vec2 after, float radius);
  void AddCurve(const Knot& before, const Knot& from, const Knot& to, const Knot& after);
  Vec2 SideBefore(size_t index) const;
  Vec2 SideAfter(size_t index) const { return SideBefore(index + 1); }
  bool IsSharp(size_t index) const;
  bool MustKeep(size_t index) const;

  std::vector<Vec2> points;
  bool closed;
};

}  // namespace bake
