#pragma once

#include "engine/assets/fields.h"
#include "engine/core/bounds.h"

/// The part of its parent that a rectangle hangs from, as fractions of the parent's size. Where the two
/// corners differ the rectangle stretches with the parent.
///
/// In content: [x, y], [minX, minY, maxX, maxY], or one of "center", "left", "right", "top", "bottom",
/// "top-left", "top-right", "bottom-left", "bottom-right", "stretch", "stretch-x", "stretch-y",
/// "stretch-top", "stretch-bottom", "stretch-left" and "stretch-right".
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static Anchors At(Vec2 point) { return {point, point}; }
  static Anchors Stretch() { return {Vec2(0), Vec2(1)}; }
};

/// A distance from each edge. In content: one number, or [left, top, right, bottom].
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  /// Left plus right, and top plus bottom.
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inset(const Rect& rect) const;
};

template <>
struct FieldTraits<Anchors> {
  static void Read(Anchors& anchors, const Json& json, FieldReader& reader);
};

template <>
struct FieldTraits<Edges> {
  static void Read(Edges& edges, const Json& json, FieldReader& reader);
};
