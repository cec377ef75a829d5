/*
 * Builds the paint layers of a shape, each with an ink that gives the coat at a point. Points
 * arrive in the space of the model, so a gradient takes them back into the shape's space before it
 * measures them. Its length comes from the target's bounds in that space, unless a range is given.
 */
#include "bake/model/paint_reader.h"

#include "bake/model/coat_reader.h"
#include "bake/model/region_reader.h"

namespace bake {
namespace {

using Ink = std::function<Coat(Vec3)>;

// The order matches the choices in ReadGradient, and the first three values also serve as vector
// indices.
enum class Direction { X, Y, Z, Out };

float Measure(Direction direction, Vec3 point) {
  return direction == Direction::Out ? std::hypot(point.x, point.z) : point[int(direction)];
}

/// A gradient in the space of `matrix`; it spans `bounds` unless the owner gives a "range".
Ink ReadGradient(const Value& colors, const Value& owner, const Mat4& matrix, const Box& bounds) {
  std::vector<Coat> stops;
  for (const Value& color : colors.Items(2)) {
    stops.push_back(ReadCoat(color));
  }
  const Value* along = owner.Find("along");
  const Direction direction = along ? Direction(along->Choice({"x", "y", "z", "out"})) : Direction::Y;
  const Mat4 inverse = glm::inverse(matrix);
  Vec2 range = direction == Direction::Out ? Vec2(0, std::max(bounds.high.x, bounds.high.z))
                                           : Vec2(bounds.low[int(direction)], bounds.high[int(direction)]);
  if (const Value* given = owner.Find("range")) {
    range = given->Pair();
  }
  // Equal ends would divide by zero below. A range that runs backwards is fine and reverses the
  // gradient.
  if (range.x == range.y) {
    colors.Fail("the gradient has no length; check its \"along\" and \"range\"");
  }
  return [=](Vec3 point) {
    const float share = (Measure(direction, Apply(inverse, point)) - range.x) / (range.y - range.x);
    const float position = glm::clamp(share, 0.0f, 1.0f) * (stops.size() - 1);
    // With three stops, a share of 0.75 gives position 1.5, halfway from stop 1 to stop 2. At a
    // share of 1 the minimum holds `stop` at 1, so that stop + 1 remains in range.
    const size_t stop = std::min(size_t(position), stops.size() - 2);
    return Mix(stops[stop], stops[stop + 1], position - stop);
  };
}

/// The bounds of a field in the space of `matrix`, tighter than its turned box would be.
Box LocalBounds(const Field& target, const Mat4& matrix) {
  const Mat4 inverse = glm::inverse(matrix);
  // A turn about z, y or x shows up in the first, second or third of these entries; moving and
  // scaling leave them at 0.
  const bool isTurned = std::abs(matrix[0].y) + std::abs(matrix[0].z) + std::abs(matrix[1].z) > 1e-4f;
  if (!isTurned) {
    return target.bounds.Transformed(inverse);
  }
  Box bounds;
  // A fixed seed, so that the same recipe gives the same bounds on each run. Points beyond the
  // sampled box just get the end colours.
  Dice dice(1);
  for (int i = 0; i < 200; ++i) {
    bounds.Add(Apply(inverse, RandomSurfacePoint(target, dice)));
  }
  return bounds;
}

Ink ReadInk(const Value& owner, const Mat4& matrix, const Field& target) {
  const Value& color = owner["color"];
  if (color.Resolved().IsList()) {
    return ReadGradient(color, owner, matrix, LocalBounds(target, matrix));
  }
  return [coat = ReadCoat(color)](Vec3) { return coat; };
}

}  // namespace

std::vector<Layer> ReadPaint(const Value& shape, const Mat4& matrix, const Field& target) {
  std::vector<Layer> layers;
  if (const Value* color = shape.Find("color"); color && color->Resolved().IsList()) {
    // Has no region, so Blend later confines it to its solid's own territory. It goes in ahead of
    // the "paint" entries.
    layers.push_back({.ink = ReadInk(shape, matrix, target)});
  }
  if (const Value* paint = shape.Find("paint")) {
    for (const Value& entry : paint->Items()) {
      layers.push_back({ReadRegion(entry, matrix, target), ReadInk(entry, matrix, target),
                        entry.Within("soft", 0, kFar, 0) * LeastScale(matrix),
                        entry.Within("opacity", 0, 1, 1)});
    }
  }
  return layers;
}

}  // namespace bake
