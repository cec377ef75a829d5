// The forms that a ball of changing radius sweeps out. A bead is its centre and, in w, its radius.

#include "bake/mesh/loft.h"
#include "bake/shape/form.h"
#include "bake/shape/spline.h"

namespace bake {
namespace {

using Beads = std::vector<Vec4>;

// Radii taken from `shape` are spread by index, not by distance: with three points and radii 1 to
// 3 the middle one gets 2. A fourth number on a point takes their place.
Beads ReadBeads(const Value& list, const Value& shape) {
  Beads beads;
  const std::vector<Value>& items = list.Items(2);
  for (const Value& item : items) {
    const std::vector<float> numbers = item.Numbers(3, 4);
    const float along = float(beads.size()) / (items.size() - 1);
    Vec4 bead(numbers[0], numbers[1], numbers[2], 0);
    if (numbers.size() == 4) {
      bead.w = item.Items()[3].Positive();
    } else {
      const Vec2 radii = ReadSize2(shape["radius"]);
      bead.w = glm::mix(radii.x, radii.y, along);
    }
    // Flare and DistanceToLink divide by the distance between neighbours, so it must not be zero.
    if (!beads.empty() && Vec3(beads.back()) == Vec3(bead)) {
      item.Fail("is at the same place as the point before");
    }
    beads.push_back(bead);
  }
  return beads;
}

/// The sine of the angle by which the surface widens from one bead to the next.
float Flare(Vec4 from, Vec4 to) {
  // The clamp matters when one ball swallows the other; it keeps the square root in DistanceToLink
  // above zero.
  return glm::clamp((to.w - from.w) / glm::distance(Vec3(from), Vec3(to)), -0.99f, 0.99f);
}

float DistanceToLink(Vec3 point, Vec4 from, Vec4 to) {
  const float length = glm::distance(Vec3(from), Vec3(to));
  const Vec3 axis = Vec3(to - from) / length;
  const float along = glm::dot(point - Vec3(from), axis);
  const float aside = glm::length(point - Vec3(from) - axis * along);
  const float flare = Flare(from, to);
  // On a widening link the nearest ball lies further on than the foot of the perpendicular. From
  // radius 1 to 2 over a length of 4, a point 2 along and 3 aside moves on by 0.77 to t = 0.69.
  // That gives a distance of 1.40, where the foot would give 1.5.
  const float t = (along + aside * flare / std::sqrt(1 - flare * flare)) / length;
  const Vec4 bead = glm::mix(from, to, glm::clamp(t, 0.0f, 1.0f));
  return glm::distance(point, Vec3(bead)) - bead.w;
}

Field Chain(const Beads& beads) {
  Field field;
  float meanRadius = 0;
  for (const Vec4& bead : beads) {
    field.bounds.Add({Vec3(bead) - bead.w, Vec3(bead) + bead.w});
    field.thinnest = std::min(field.thinnest, bead.w);
    meanRadius += bead.w / beads.size();
  }
  // A pointed tip is not worth sampling the whole shape for.
  field.thinnest = std::max(field.thinnest, meanRadius / 2);
  field.distance = [beads](Vec3 point) {
    float nearest = kFar;
    for (size_t i = 1; i < beads.size(); ++i) {
      nearest = std::min(nearest, DistanceToLink(point, beads[i - 1], beads[i]));
    }
    return nearest;
  };
  return field;
}

// Distance is measured in all four dimensions, so a bulge on a straight run keeps its beads.
// ThinOut leaves out the first index, hence the 0 in `kept`.
Beads Thinned(const Beads& beads, float tolerance) {
  std::vector<size_t> kept = {0};
  ThinOut(beads, 0, beads.size() - 1, tolerance, kept);
  Beads result;
  for (const size_t index : kept) {
    result.push_back(beads[index]);
  }
  return result;
}

/// The ring on a bead at a latitude, which is a quarter turn at the pole that `forward` points to.
Ring RingOn(Vec4 bead, Vec3 forward, Vec3 aside, float latitude, int sides) {
  const float width = std::abs(latitude) > kPi / 2 - 1e-4f ? 0 : std::cos(latitude);
  Ring ring;
  for (int side = 0; side < sides; ++side) {
    const float angle = kTau * side / sides;
    const Vec3 out = aside * std::cos(angle) + glm::cross(forward, aside) * std::sin(angle);
    const Vec3 normal = out * width + forward * std::sin(latitude);
    ring.push_back({Vec3(bead) + normal * bead.w, normal});
  }
  return ring;
}

Mesh Sweep(const Beads& beads, float tolerance) {
  float widest = 0;
  for (const Vec4& bead : beads) {
    widest = std::max(widest, bead.w);
  }
  const int sides = CircleSegments(widest, tolerance);
  std::vector<Ring> rings;
  Vec3 aside(0.36f, 0.48f, 0.8f);
  for (size_t i = 0; i < beads.size(); ++i) {
    const Vec4 before = beads[i == 0 ? i : i - 1];
    const Vec4 after = beads[std::min(i + 1, beads.size() - 1)];
    const Vec3 forward = Unit(Unit(Vec3(beads[i] - before)) + Unit(Vec3(after - beads[i])));
    // Each ring takes over the last one's sideways direction, less its part along the new path, so
    // that the sides do not twist.
    aside = Unit(aside - forward * glm::dot(aside, forward));
    // Where the surface widens, it touches the ball behind its middle: a flare of 0.5 gives -30
    // degrees.
    const float latitude = -std::asin(Flare(before, after));
    const float first = i == 0 ? -kPi / 2 : latitude;
    const float last = i + 1 == beads.size() ? kPi / 2 : latitude;
    // Only the end beads span a range of latitudes and get a round cap; one in between takes zero
    // steps and has one ring.
    const int steps = std::ceil((last - first) / kTau * (CircleSegments(beads[i].w, tolerance) + 2));
    for (int step = 0; step <= steps; ++step) {
      const float t = steps == 0 ? 0 : float(step) / steps;
      rings.push_back(RingOn(beads[i], forward, aside, glm::mix(first, last, t), sides));
    }
  }
  return Loft(rings);
}

Beads Smoothed(const Beads& beads) {
  constexpr int kSteps = 12;
  Beads result;
  for (size_t i = 0; i + 1 < beads.size(); ++i) {
    const Vec4 before = beads[i == 0 ? i : i - 1];
    const Vec4 after = beads[std::min(i + 2, beads.size() - 1)];
    // Each link leaves its end to the next one, and the last bead is added after the loop, so that
    // no point comes twice.
    for (int step = 0; step < kSteps; ++step) {
      result.push_back(SplinePoint(before, beads[i], beads[i + 1], after, float(step) / kSteps));
      result.back().w = std::max(result.back().w, std::min(beads[i].w, beads[i + 1].w) / 2);
    }
  }
  result.push_back(beads.back());
  return result;
}

}  // namespace

Form ReadCapsule(const Value& value, const Value& shape) {
  const Beads beads = ReadBeads(value, shape);
  Form form = {Chain(beads)};
  // Sweep gives a middle bead one ring, which would cut across the ball at a corner, so only a
  // single link gets a mesh of its own.
  if (beads.size() == 2) {
    form.tessellate = [beads](float tolerance) { return Sweep(beads, tolerance); };
  }
  return form;
}

Form ReadTube(const Value& value, const Value& shape) {
  const Beads beads = Smoothed(ReadBeads(value, shape));
  // The field is thinned once, for fewer links to test per point; the mesh is thinned anew from
  // the full curve for each tolerance.
  const float size = Largest(Chain(beads).bounds.Size());
  return {Chain(Thinned(beads, size / 1500)),
          [beads](float tolerance) { return Sweep(Thinned(beads, tolerance), tolerance); }};
}

}  // namespace bake
