/*
 * Reads anchors and edge distances from content, and shrinks a rectangle by such distances. The
 * form of the JSON value picks the reading: text is looked up in a table of names, and numbers are
 * taken by how many there are.
 */
#include "engine/ui/anchors.h"

#include <map>

namespace {

// Fractions run upwards in y, so "top-left" is (0, 1).
const std::map<std::string, Anchors>& NamedAnchors() {
  static const std::map<std::string, Anchors> named = {
      {"center", Anchors::At({0.5f, 0.5f})}, {"left", Anchors::At({0, 0.5f})},
      {"right", Anchors::At({1, 0.5f})},     {"top", Anchors::At({0.5f, 1})},
      {"bottom", Anchors::At({0.5f, 0})},    {"top-left", Anchors::At({0, 1})},
      {"top-right", Anchors::At({1, 1})},    {"bottom-left", Anchors::At({0, 0})},
      {"bottom-right", Anchors::At({1, 0})}, {"stretch", Anchors::Stretch()},
      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
      {"stretch-top", {{0, 1}, {1, 1}}},     {"stretch-bottom", {{0, 0}, {1, 0}}},
      {"stretch-left", {{0, 0}, {0, 1}}},    {"stretch-right", {{1, 0}, {1, 1}}},
  };
  return named;
}

Vec4 ReadFour(const Json& json, FieldReader& reader) {
  Vec4 numbers;
  FieldTraits<Vec4>::Read(numbers, json, reader);
  return numbers;
}

}  // namespace

Rect Edges::Inset(const Rect& rect) const {
  // With left 10, top 5, right 20 and bottom 0, the rectangle (0, 0) to (100, 50) becomes (10, 0)
  // to (80, 45).
  return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

void FieldTraits<Anchors>::Read(Anchors& anchors, const Json& json, FieldReader& reader) {
  if (json.IsText()) {
    const auto found = NamedAnchors().find(json.AsText());
    if (found == NamedAnchors().end()) {
      reader.Report("no anchor is called \"" + json.AsText() + "\"");
      // An unknown name leaves the anchors as they were.
      return;
    }
    anchors = found->second;
  } else if (json.Items().size() == 2) {
    FieldTraits<Vec2>::Read(anchors.min, json, reader);
    anchors.max = anchors.min;
  } else {
    const Vec4 corners = ReadFour(json, reader);
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
  }
}

void FieldTraits<Edges>::Read(Edges& edges, const Json& json, FieldReader& reader) {
  // One number fills the four sides: 8 gives 8 on each.
  const Vec4 sides = json.IsNumber() ? Vec4(json.AsFloat()) : ReadFour(json, reader);
  edges = {sides.x, sides.y, sides.z, sides.w};
}
