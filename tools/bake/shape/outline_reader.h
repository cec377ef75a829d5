#pragma once

#include "bake/recipe/value.h"
#include "bake/shape/outline.h"

namespace bake {

/// A list of [x, y] and [x, y, round] points. The owner's "round" makes corners of them all.
std::vector<Knot> ReadKnots(const Value& list, const Value& owner);

/// A closed outline: a list of points, or a figure by name, which the owner's other keys adjust.
Outline ReadOutline(const Value& value, const Value& owner);

/// Closes knots into an outline, and complains at `place` if that encloses nothing.
Outline CloseOutline(std::vector<Knot> knots, const Value& place);

/// The same knots followed by their mirror image in x, backwards.
std::vector<Knot> WithMirrorImage(std::vector<Knot> knots);

}  // namespace bake
