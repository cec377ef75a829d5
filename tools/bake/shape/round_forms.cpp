// The forms that are turned about the y axis.

#include <glm/gtx/transform.hpp>

#include "bake/mesh/loft.h"
#include "bake/shape/form.h"
#include "bake/shape/outline_reader.h"

namespace bake {
namespace {

using Profile = std::vector<OutlinePoint>;

// Each profile point becomes a ring, with x as its radius and y as its height. The profile must
// run so that the surface lies on the same side throughout: bottom to top for a solid.
Mesh Revolve(const Profile& profile, int sides) {
  std::vector<Ring> rings;
  for (const auto& [position, normal] : profile) {
    rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      // Half a step round, so that a flat side faces the front.
      const float angle = kTau * (side + 0.5f) / sides;
      const Vec3 out(std::sin(angle), 0, -std::cos(angle));
      const Vec3 up(0, 1, 0);
      rings.back().push_back({out * position.x + up * position.y, out * normal.x + up * normal.y});
    }
  }
  return Loft(rings);
}

Profile HalfCircle(int steps) {
  Profile profile;
  for (int step = 0; step <= steps; ++step) {
    // The last x is set to 0, because the sine of pi in floats is not, and the pole would stay
    // slightly open.
    const Vec2 direction(step == steps ? 0 : std::sin(kPi * step / steps), -std::cos(kPi * step / steps));
    profile.push_back({direction, direction});
  }
  return profile;
}

/// The side of a symmetrical outline that is right of the axis, from the bottom up.
Profile RightHalf(const Outline& outline, float tolerance) {
  const Profile loop = outline.Thinned(tolerance);
  const auto at = [&](size_t i) { return loop[i % loop.size()]; };
  const auto isRight = [&](size_t i) { return at(i).position.x > 1e-5f; };
  const auto onAxis = [](const OutlinePoint& outer, const OutlinePoint& inner) {
    // The share of the way at which x reaches 0: from 0.3 to -0.1 it is 0.75. An inner point on
    // the axis gives 1, and so keeps its own position and normal.
    const float t = outer.position.x / (outer.position.x - inner.position.x);
    const float y = glm::mix(outer.position.y, inner.position.y, t);
    return OutlinePoint{{0, y}, Unit(glm::mix(outer.normal, inner.normal, t))};
  };
  size_t i = 0;
  // Looks for the step from the left or the axis to the right. The loop is anticlockwise, so that
  // step is at the bottom, and the walk from there goes up.
  while (i < loop.size() && (isRight(i) || !isRight(i + 1))) {
    ++i;
  }
  Profile half = {onAxis(at(i + 1), at(i))};
  for (++i; isRight(i); ++i) {
    half.push_back(at(i));
  }
  half.push_back(onAxis(at(i - 1), at(i)));
  return half;
}

int Sides(int chosen, float radius, float tolerance) {
  // A count found from the tolerance is rounded up to an even one, so 13 becomes 14; a chosen
  // count is used as it is.
  return chosen > 0 ? chosen : (CircleSegments(radius, tolerance) + 1) / 2 * 2;
}

/// Turns a whole cross-section, or with `isRing` one that stays clear of the axis.
Form Turned(const Outline& section, bool isRing, int sides) {
  const Box flat = section.Bounds();
  const float radius = flat.high.x;
  Form form;
  form.field = {[section](Vec3 p) {
                  // Distance from the axis and height place any point in the flat section, so one
                  // outline measures the whole solid.
                  return section.Distance({std::hypot(p.x, p.z), p.y});
                },
                {{-radius, flat.low.y, -radius}, {radius, flat.high.y, radius}},
                section.InnerRadius()};
  form.tessellate = [=](float tolerance) {
    Profile profile = isRing ? section.Thinned(tolerance) : RightHalf(section, tolerance);
    if (isRing) {
      // A ring never meets the axis, so its profile has to return to its first point to close the
      // tube.
      profile.push_back(profile.front());
    }
    return Revolve(profile, Sides(sides, radius, tolerance));
  };
  return form;
}

Form TurnedSolid(const std::vector<Knot>& half, const Value& value, int sides) {
  // The outline is completed across the axis so that the field has no false wall there; RightHalf
  // cuts it again for the mesh.
  return Turned(CloseOutline(WithMirrorImage(half), value), false, sides);
}

// The default of 0 lies outside the allowed range and tells Sides to go by the tolerance.
int ReadSides(const Value& shape, int otherwise = 0) {
  return shape.Whole("sides", 3, 128, otherwise);
}

Form Frustum(const Value& value, const Value& shape, float topShare) {
  const Vec2 size = ReadSize2(value);
  // `size` is the radius and the height. For [0.5, 2] a cylinder gets a top of 0.5, a cone one of
  // 0, and both a default rounding of 0.06.
  const float top = shape.Within("top", 0, kFar, size.x * topShare);
  const float round = shape.Within("round", 0, kFar, 0.12f * std::min(size.x, size.y));
  return TurnedSolid({{{size.x, -size.y / 2}, round}, {{top, size.y / 2}, round}}, value, ReadSides(shape));
}

Field Ellipsoid(Vec3 radii) {
  const auto distance = [radii](Vec3 p) {
    const float scaled = glm::length(p / radii);
    const float slope = glm::length(p / (radii * radii));
    // Scaled value over gradient: exact for a sphere, where it comes to length less radius, and
    // approximate otherwise. The centre has no gradient and gets the smallest radius.
    return slope > 0 ? scaled * (scaled - 1) / slope : -Smallest(radii);
  };
  return {distance, {-radii, radii}, Smallest(radii)};
}

Form Faceted(Form form) {
  // The old function is copied into the new one before it is replaced. The field stays that of the
  // smooth form.
  form.tessellate = [smooth = form.tessellate](float tolerance) {
    Mesh mesh = smooth(tolerance);
    mesh.Facet();
    return mesh;
  };
  return form;
}

}  // namespace

Form ReadSphere(const Value& value, const Value& shape) {
  const Vec3 radii = ReadSize3(value);
  return {Ellipsoid(radii), [radii, chosen = ReadSides(shape)](float tolerance) {
            const int around = Sides(chosen, std::max(radii.x, radii.z), tolerance);
            // Pole to pole is half a turn, so half the sides are enough, but fewer than 2 steps
            // would leave no ring between the poles.
            const int up = std::max(2, Sides(chosen, Largest(radii), tolerance) / 2);
            Mesh mesh = Revolve(HalfCircle(up), around);
            mesh.Transform(glm::scale(radii));
            return mesh;
          }};
}

Form ReadTorus(const Value& value, const Value& shape) {
  const Vec2 radii = ReadSize2(value);
  if (radii.y >= radii.x) {
    value.Fail("expected [ring radius, tube radius], the first the larger");
  }
  const Vec3 reach(radii.x + radii.y, radii.y, radii.x + radii.y);
  Form form;
  form.field = {[radii](Vec3 p) { return glm::length(Vec2(std::hypot(p.x, p.z) - radii.x, p.y)) - radii.y; },
                {-reach, reach},
                radii.y};
  form.tessellate = [=, sides = ReadSides(shape)](float tolerance) {
    const int steps = CircleSegments(radii.y, tolerance);
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
      // The remainder makes the last point exactly equal to the first, so the tube closes without
      // a gap.
      const float angle = kTau * (step % steps) / steps;
      const Vec2 direction(std::cos(angle), std::sin(angle));
      profile.push_back({Vec2(radii.x, 0) + direction * radii.y, direction});
    }
    return Revolve(profile, Sides(sides, reach.x, tolerance));
  };
  return form;
}

Form ReadCylinder(const Value& value, const Value& shape) {
  return Frustum(value, shape, 1);
}

Form ReadCone(const Value& value, const Value& shape) {
  return Frustum(value, shape, 0);
}

Form ReadLathe(const Value& value, const Value& shape) {
  std::vector<Knot> knots = ReadKnots(value, shape);
  const bool isRing = shape.Flag("closed", false);
  for (size_t i = 0; i < knots.size(); ++i) {
    // An open profile may touch the axis at its ends, where the surface closes; a ring may not
    // touch it at all.
    const bool isEnd = !isRing && (i == 0 || i + 1 == knots.size());
    const float radius = knots[i].position.x;
    if (radius < 0 || (radius == 0 && !isEnd)) {
      value.Items()[i].Fail("the radius must be above 0; only the ends of a profile may be on the axis");
    }
    if (isEnd && radius > 0 && !knots[i].round) {
      // Without a corner here, the flat cap between this knot and its mirror image would be drawn
      // as a curve.
      knots[i].round = 0;
    }
  }
  return isRing ? Turned(CloseOutline(knots, value), true, ReadSides(shape))
                : TurnedSolid(knots, value, ReadSides(shape));
}

Form ReadCrystal(const Value& value, const Value& shape) {
  const Vec2 size = ReadSize2(value);
  const float tip = shape.Within("tip", 0.01f, 0.95f, 0.3f);
  const float foot = shape.Within("foot", 0, 1, 0.7f);
  const std::vector<Knot> half = {
      {{size.x * foot, -size.y / 2}, 0.0f}, {{size.x, size.y * (0.5f - tip)}, 0.0f}, {{0, size.y / 2}, 0.0f}};
  return Faceted(TurnedSolid(half, value, ReadSides(shape, 6)));
}

Form ReadRock(const Value& value, const Value& shape) {
  const Vec3 radii = ReadSize3(value);
  const int sides = ReadSides(shape, 7);
  const float rough = shape.Within("rough", 0, 0.5f, 0.14f);
  Mesh mesh = Revolve(HalfCircle(std::max(2, sides / 2 + 1)), sides);
  Dice dice(shape.Whole("seed", 0, 1 << 20, 1));
  for (Vec3& point : mesh.points) {
    // Cuts the top and bottom of the unit ball flat, at about 0.94 after the division. The shifts
    // come before the scaling, so `rough` is a share of each radius.
    point.y = glm::clamp(point.y, -0.85f, 0.85f) / 0.9f;
    point = (point + dice.Between(Vec3(-rough), Vec3(rough))) * radii;
  }
  // The facets must follow the moves, since the ball's normals no longer fit the points.
  mesh.Facet();
  // The field is a smooth, slightly smaller ellipsoid that ignores the bumps.
  return {Ellipsoid(radii * 0.92f), [mesh](float) { return mesh; }};
}

Form ReadDisc(const Value& value, const Value& shape) {
  const float radius = value.Positive();
  const auto distance = [radius](Vec3 p) {
    // A disc has no thickness, so this is never negative.
    return std::hypot(std::max(std::hypot(p.x, p.z) - radius, 0.0f), p.y);
  };
  return {{distance, {{-radius, 0, -radius}, {radius, 0, radius}}},
          [radius, sides = ReadSides(shape)](float tolerance) {
            // Rim first, then centre: the order in which the top of a solid is drawn.
            return Revolve({{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, Sides(sides, radius, tolerance));
          }};
}

}  // namespace bake
