/*
 * Reads outlines from a recipe, either as listed points or as a named figure scaled to the owner's
 * size. Both routes produce knots, which may be completed by their mirror image, and end in the
 * check that the closed outline has an area.
 */
#include "bake/shape/outline_reader.h"

namespace bake {
namespace {

constexpr std::optional<float> kSmooth;

// Starts at the top and goes clockwise on a circle of diameter 1: 0.25 turns is (0.5, 0).
Vec2 OnCircle(float turns) {
  return Vec2(std::sin(kTau * turns), std::cos(kTau * turns)) / 2.0f;
}

/// Points on alternating radii, from the top.
std::vector<Knot> Spokes(int count, float inner, std::optional<float> round) {
  std::vector<Knot> knots;
  for (int i = 0; i < count; ++i) {
    knots.push_back({OnCircle(float(i) / count) * (i % 2 ? inner : 1.0f), round});
  }
  return knots;
}

std::vector<Knot> Petals(int count, float inner) {
  std::vector<Knot> knots;
  // A petal is a sharp notch, a shoulder, the tip and a shoulder; the next petal's notch ends it.
  // An inner radius of 0.55 puts the shoulders at 0.874.
  const float shoulder = glm::mix(inner, 1.0f, 0.72f);
  for (int i = 0; i < count; ++i) {
    knots.push_back({OnCircle((i - 0.5f) / count) * inner, 0.0f});
    knots.push_back({OnCircle((i - 0.32f) / count) * shoulder});
    knots.push_back({OnCircle(float(i) / count)});
    knots.push_back({OnCircle((i + 0.32f) / count) * shoulder});
  }
  return knots;
}

/// A figure that is one unit wide and tall.
std::vector<Knot> Figure(const Value& name, const Value& owner) {
  enum class Kind { Ellipse, Rect, Polygon, Star, Flower, Heart, Leaf, Drop, Smile, Arch };
  // These are functions so that a key is asked for only by the figures that use it; elsewhere it
  // can still be reported as unknown.
  const auto corner = [&] { return owner.Within("round", 0, kFar, 0); };
  const auto count = [&] { return owner.Whole("points", 3, 64, 5); };
  // Choice returns an index, so the names must stay in the order of Kind.
  switch (Kind(name.Choice(
      {"ellipse", "rect", "polygon", "star", "flower", "heart", "leaf", "drop", "smile", "arch"}))) {
    case Kind::Ellipse:
      return Spokes(16, 1, kSmooth);
    case Kind::Rect:
      return WithMirrorImage({{{0.5f, -0.5f}, corner()}, {{0.5f, 0.5f}, corner()}});
    case Kind::Polygon:
      return Spokes(count(), 1, corner());
    case Kind::Star:
      return Spokes(2 * count(), owner.Positive("inner", 0.5f), corner());
    case Kind::Flower:
      return Petals(count(), owner.Positive("inner", 0.55f));
    case Kind::Heart:
      return WithMirrorImage(
          {{{0, -0.5f}, corner()}, {{0.33f, -0.17f}}, {{0.5f, 0.2f}}, {{0.27f, 0.5f}}, {{0, 0.3f}, 0.0f}});
    case Kind::Leaf:
      return WithMirrorImage({{{0, -0.5f}, corner()}, {{0.5f, -0.08f}}, {{0, 0.5f}, corner()}});
    case Kind::Drop:
      return WithMirrorImage({{{0, -0.5f}}, {{0.5f, -0.17f}}, {{0.28f, 0.2f}}, {{0, 0.5f}, corner()}});
    case Kind::Smile:
      return WithMirrorImage({{{0, -0.5f}}, {{0.36f, -0.17f}}, {{0.5f, 0.5f}, corner()}, {{0, 0.38f}}});
    case Kind::Arch:
      // AddCorner cuts the huge radius down to half the shorter side, which makes the top a half
      // circle when width and height are equal.
      return WithMirrorImage({{{0.5f, -0.5f}, corner()}, {{0.5f, 0.5f}, kFar}});
  }
  return {};
}

}  // namespace

std::vector<Knot> ReadKnots(const Value& list, const Value& owner) {
  const Value* round = owner.Find("round");
  std::vector<Knot> knots;
  for (const Value& item : list.Items(2)) {
    const std::vector<float> numbers = item.Numbers(2, 3);
    knots.push_back({{numbers[0], numbers[1]}});
    // A point's own third number wins over the owner's "round". With neither, the knot stays
    // smooth.
    if (const Value* radius = numbers.size() == 3 ? &item.Items()[2] : round) {
      knots.back().round = radius->Within(0, kFar);
    }
  }
  return knots;
}

std::vector<Knot> WithMirrorImage(std::vector<Knot> knots) {
  // Knots on the axis come out twice, next to each other or at the two ends, and Outline drops the
  // repeats: three knots with both ends on the axis make four.
  for (size_t i = knots.size(); i-- > 0;) {
    knots.push_back({knots[i].position * Vec2(-1, 1), knots[i].round});
  }
  return knots;
}

Outline CloseOutline(std::vector<Knot> knots, const Value& place) {
  Outline outline(std::move(knots), true);
  // Written as a negation so that an area that is not a number fails too.
  if (!(outline.Area() > 1e-9f)) {
    place.Fail("encloses no area");
  }
  return outline;
}

Outline ReadOutline(const Value& value, const Value& owner) {
  if (value.Resolved().IsList()) {
    const std::vector<Knot> knots = ReadKnots(value, owner);
    return CloseOutline(owner.Flag("symmetric", false) ? WithMirrorImage(knots) : knots, value);
  }
  std::vector<Knot> knots = Figure(value, owner);
  const Vec2 size = owner["size"].Pair();
  for (Knot& knot : knots) {
    // Scaling comes before the corners are drawn, so "round" is in final units and stays circular
    // in a stretched figure.
    knot.position *= size;
  }
  return CloseOutline(knots, value);
}

}  // namespace bake
