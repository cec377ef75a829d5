// The forms with flat sides, and those that give depth to an outline.

#include "bake/mesh/loft.h"
#include "bake/shape/form.h"
#include "bake/shape/outline_reader.h"

namespace bake {
namespace {

/// The steps of a quarter turn as (cosine, sine), exact at both ends.
std::vector<Vec2> QuarterTurn(float radius, float tolerance) {
  // With 16 segments to the circle this is 16 / 4 - 1 = 3 steps. A radius of 0 still gives one, so
  // both ends, (1, 0) and (0, 1), are there and the edge comes out sharp.
  const int steps = radius > 0 ? std::max(1, CircleSegments(radius, tolerance) / 4 - 1) : 1;
  std::vector<Vec2> turn;
  for (int step = 0; step < steps; ++step) {
    turn.emplace_back(std::cos(kPi / 2 * step / steps), std::sin(kPi / 2 * step / steps));
  }
  turn.emplace_back(0, 1);
  return turn;
}

/// Rings from the flat front (-z) round a bevel to the flat back. `ringAt` gets the side, -1 or 1, and
/// the direction of the surface as (outward, along z).
template <class RingAt>
Mesh Bevelled(float bevel, float tolerance, RingAt ringAt) {
  const std::vector<Vec2> turn = QuarterTurn(bevel, tolerance);
  std::vector<Ring> rings;
  // The front takes the turn backwards with z mirrored, from (0, -1) to (1, 0); the back then goes
  // from (1, 0) to (0, 1). The two middle rings share a direction, and the straight side spans the
  // gap between them.
  for (size_t i = turn.size(); i-- > 0;) {
    rings.push_back(ringAt(-1.0f, turn[i] * Vec2(1, -1)));
  }
  for (const Vec2& direction : turn) {
    rings.push_back(ringAt(1.0f, direction));
  }
  return Loft(rings, true);
}

Mesh RoundedBox(Vec3 core, float round, float tolerance) {
  return Bevelled(round, tolerance, [&](float side, Vec2 slope) {
    Ring ring;
    // Quarter-turn rotations carry one rounded corner anticlockwise round the ring. `quadrant *
    // Vec2(1)` picks the corner of the core that it belongs to, such as (-1, 1) for the second.
    for (const glm::mat2& quadrant :
         {glm::mat2(1, 0, 0, 1), glm::mat2(0, 1, -1, 0), glm::mat2(-1, 0, 0, -1), glm::mat2(0, -1, 1, 0)}) {
      for (const Vec2& direction : QuarterTurn(round, tolerance)) {
        const Vec3 normal(quadrant * direction * slope.x, slope.y);
        ring.push_back({core * Vec3(quadrant * Vec2(1), side) + normal * round, normal});
      }
    }
    return ring;
  });
}

/// The move that takes each point `depth` inside the outline, or as far as it can go before it would
/// meet the other side.
std::vector<Vec2> Insets(const Outline& outline, const std::vector<OutlinePoint>& loop, float depth) {
  std::vector<Vec2> insets;
  for (size_t i = 0; i < loop.size(); ++i) {
    Vec2 mitre = loop[i].normal;
    for (const size_t other : {(i + 1) % loop.size(), (i + loop.size() - 1) % loop.size()}) {
      // A sharp corner is in the loop twice. Both copies get the same mitre, so they stay
      // together: normals (1, 0) and (0, 1) give (1, 1), which moves both sides in by the full
      // depth. The floor of 0.1 limits the mitre where the sides nearly fold back.
      if (loop[other].position == loop[i].position) {
        mitre = (mitre + loop[other].normal) / std::max(1 + glm::dot(mitre, loop[other].normal), 0.1f);
      }
    }
    float reach = depth;
    // Shrinks the move by a tenth at a time until the moved point is nearly `reach` away from the
    // whole outline, or about a twentieth of the depth is left. A depth of 0 skips the loop.
    while (reach > depth / 20 && -outline.Distance(loop[i].position - mitre * reach) < 0.95f * reach) {
      reach *= 0.9f;
    }
    insets.push_back(-mitre * reach * 0.95f);
  }
  return insets;
}

Mesh Extrude(const Outline& outline, float halfDepth, float bevel, float tolerance) {
  const std::vector<OutlinePoint> loop = outline.Thinned(tolerance);
  const std::vector<Vec2> insets = Insets(outline, loop, bevel);
  return Bevelled(bevel, tolerance, [&](float side, Vec2 slope) {
    Ring ring;
    for (size_t i = 0; i < loop.size(); ++i) {
      // With a half depth of 0.5 and a bevel of 0.1, z runs from -0.5 to -0.4, then from 0.4 to
      // 0.5.
      const float z = side * (halfDepth - bevel) + slope.y * bevel;
      ring.push_back(
          {{loop[i].position + insets[i] * (1 - slope.x), z}, {loop[i].normal * slope.x, slope.y}});
    }
    return ring;
  });
}

// `beyond` holds the distance past each face, negative inside. Outside, the positive parts make a
// length: (3, 4) gives 5. Inside, the nearest face decides: (-1, -2) gives -1.
template <class Vector>
float DistanceToCorner(Vector beyond, float largest) {
  return glm::length(glm::max(beyond, 0.0f)) + std::min(largest, 0.0f);
}

Box Thickened(const Outline& outline, float halfDepth) {
  Box bounds = outline.Bounds();
  bounds.low.z = -halfDepth;
  bounds.high.z = halfDepth;
  return bounds;
}

}  // namespace

Form ReadBox(const Value& value, const Value& shape) {
  const Vec3 half = ReadSize3(value) / 2.0f;
  // The cap keeps the core above 0 on each axis. The field is the distance to that smaller core
  // less `round`, which is what rounds its corners.
  const float round =
      std::min(shape.Within("round", 0, kFar, 0.25f * Smallest(half)), 0.99f * Smallest(half));
  const Vec3 core = half - round;
  const auto distance = [=](Vec3 p) {
    const Vec3 beyond = glm::abs(p) - core;
    return DistanceToCorner(beyond, Largest(beyond)) - round;
  };
  return {{distance, {-half, half}, Smallest(half)},
          [=](float tolerance) { return RoundedBox(core, round, tolerance); }};
}

Form ReadPlane(const Value& value, const Value&) {
  const Vec2 size = ReadSize2(value);
  const Box bounds = {Vec3(-size.x, 0, -size.y) / 2.0f, Vec3(size.x, 0, size.y) / 2.0f};
  const auto corner = [](uint32_t point) { return Corner{point, {0, 1, 0}}; };
  const Mesh mesh = {{bounds.low, bounds.low * Vec3(1, 1, -1), bounds.high, bounds.high * Vec3(1, 1, -1)},
                     {{corner(0), corner(1), corner(2)}, {corner(0), corner(2), corner(3)}}};
  return {{[bounds](Vec3 p) { return bounds.DistanceTo(p); }, bounds}, [mesh](float) { return mesh; }};
}

Form ReadExtrusion(const Value& value, const Value& shape) {
  const Outline outline = ReadOutline(value, shape);
  const float halfDepth = shape["depth"].Positive() / 2;
  const float thinnest = std::min(halfDepth, outline.InnerRadius());
  // The cap leaves some flat face and straight side: a half depth of 0.1 in a wider outline allows
  // at most 0.095.
  const float bevel = std::min(shape.Within("bevel", 0, kFar, 0.4f * thinnest), 0.95f * thinnest);
  const auto distance = [=](Vec3 p) {
    const Vec2 beyond = Vec2(outline.Distance(p), std::abs(p.z) - halfDepth) + bevel;
    return DistanceToCorner(beyond, std::max(beyond.x, beyond.y)) - bevel;
  };
  return {{distance, Thickened(outline, halfDepth), thinnest},
          [=](float tolerance) { return Extrude(outline, halfDepth, bevel, tolerance); }};
}

Form ReadPuff(const Value& value, const Value& shape) {
  const Outline outline = ReadOutline(value, shape);
  const float halfDepth = shape["depth"].Positive() / 2;
  const float deepest = outline.GreatestDepth();
  // In section it is an ellipse: 0 in the middle of the outline, 1 at its edge.
  const Vec2 radii(2 * deepest, halfDepth);
  const auto distance = [=](Vec3 p) {
    const float depth = outline.Depth(p);
    // The surface is where `section` has length 1, so at a quarter of the greatest depth it is
    // half of halfDepth high. GreatestDepth is sampled, so a point may be deeper still; the max
    // keeps the root real. Both branches have the same slope at the edge, which is why radii.x is
    // twice the depth.
    const float across = depth > 0 ? std::sqrt(std::max(1 - depth / deepest, 0.0f)) : 1 - depth / radii.x;
    const Vec2 section(across, p.z / halfDepth);
    const float scaled = glm::length(section);
    // Dividing by the gradient turns the scaled value into an approximate distance. In the very
    // middle that would be 0 / 0, hence the fixed answer.
    return scaled > 0 ? scaled * (scaled - 1) / glm::length(section / radii) : -halfDepth;
  };
  return {{distance, Thickened(outline, halfDepth), 0.6f * std::min(radii.x, radii.y)}};
}

}  // namespace bake
