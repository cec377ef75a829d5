/*
 * Works out one matrix for each copy of a shape. Mirrors, rings, listed copies and repeats each
 * yield a list that holds at least the identity, and the lists are multiplied together. Each copy
 * may then be jittered and slid onto the ground, in that order, so that jittered copies still
 * touch it. The shape's own turn and scale come last and do not affect the spacing.
 */
#include "bake/model/placement.h"

#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/transform.hpp>

namespace bake {
namespace {

using Matrices = std::vector<Mat4>;

constexpr int kMostCopies = 500;
const Mat4 kIdentity(1);

Vec3 Axis(int index) {
  return kIdentity[index];
}

Mat4 Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // A point is turned about z first, then x, then y.
  return glm::rotate(angles.y, Axis(1)) * glm::rotate(angles.x, Axis(0)) * glm::rotate(angles.z, Axis(2));
}

Vec3 ReadPoint(const Value& shape, std::string_view key) {
  const Value* value = shape.Find(key);
  return value ? value->Point() : Vec3(0);
}

Mat4 ReadTurn(const Value& shape, std::string_view key) {
  const Value* value = shape.Find(key);
  if (!value) {
    return kIdentity;
  }
  const std::vector<float> degrees = value->Numbers(3, 3);
  return Euler({degrees[0], degrees[1], degrees[2]});
}

Mat4 ReadTurnAndScale(const Value& shape) {
  const Value* scale = shape.Find("scale");
  // A factor of 0 would flatten the matrix beyond inverting, which the gradients need. Negative
  // factors pass, hence the abs.
  if (scale && Smallest(glm::abs(scale->Triple())) == 0) {
    scale->Fail("must not be 0");
  }
  return ReadTurn(shape, "rotate") * glm::scale(scale ? scale->Triple() : Vec3(1));
}

Matrices Mirrors(const Value& shape) {
  Matrices copies = {kIdentity};
  if (const Value* axes = shape.Find("mirror")) {
    // Called for its check alone: the loop below turns each letter into an axis index and relies
    // on x, y or z.
    axes->Choice({"x", "y", "z", "xy", "xz", "yz", "xyz"});
    for (const char axis : axes->Text()) {
      // Loops over a copy, since push_back may move the list. Each axis doubles it, so "xy" gives
      // 4 matrices, the unmirrored one first.
      for (const Mat4& copy : Matrices(copies)) {
        copies.push_back(glm::scale(1.0f - 2.0f * Axis(axis - 'x')) * copy);
      }
    }
  }
  return copies;
}

Matrices RingCopies(const Value& shape) {
  const Value* ring = shape.Find("ring");
  if (!ring) {
    return {kIdentity};
  }
  const int count = ring->Whole(1, kMostCopies);
  const Value* around = shape.Find("around");
  const Value* arc = shape.Find("arc");
  // A full circle of 4 steps by 90 degrees and stops short of the first copy. An arc of 90 with 3
  // copies includes both ends: -45, 0 and 45. A single copy on an arc sits at its middle.
  const float step = arc ? glm::radians(arc->Number()) / std::max(count - 1, 1) : kTau / count;
  const float first = arc ? -step * (count - 1) / 2 : 0;
  Matrices copies;
  for (int i = 0; i < count; ++i) {
    copies.push_back(glm::rotate(first + step * i, Axis(around ? ReadAxis(*around) : 1)));
  }
  return copies;
}

Matrices Repeats(const Value& shape) {
  Matrices copies = {kIdentity};
  if (const Value* repeat = shape.Find("repeat")) {
    const Mat4 step = glm::translate(ReadPoint(shape, "step")) * ReadTurn(shape, "turn") *
                      glm::scale(Vec3(shape.Positive("grow", 1)));
    for (int left = repeat->Whole(1, kMostCopies) - 1; left > 0; --left) {
      // Each step is taken in the frame of the copy before it, so turns and growth add up: a step
      // of 1 with "grow" 0.5 puts copies at 0, 1 and 1.5.
      copies.push_back(copies.back() * step);
    }
  }
  return copies;
}

Matrices ListedCopies(const Value& shape) {
  const Value* list = shape.Find("copies");
  if (!list) {
    return {kIdentity};
  }
  Matrices copies;
  for (const Value& item : list->Items(1)) {
    copies.push_back(item.IsObject() ? glm::translate(ReadPoint(item, "at")) * ReadTurnAndScale(item)
                                     : glm::translate(item.Point()));
  }
  return copies;
}

Matrices Combine(const Matrices& outer, const Matrices& inner) {
  Matrices copies;
  for (const Mat4& a : outer) {
    for (const Mat4& b : inner) {
      copies.push_back(a * b);
    }
  }
  return copies;
}

Mat4 Jitter(const Value& jitter, Dice& dice) {
  const auto vary = [&](std::string_view key) {
    const Value* value = jitter.Find(key);
    return value ? dice.Between(-value->Triple(), value->Triple()) : Vec3(0);
  };
  // Drawn in separate statements, because the order within one expression is not fixed and would
  // change the result for a seed.
  const Vec3 offset = vary("at");
  const Vec3 turn = vary("rotate");
  // At most 0.9, so the scale stays at 0.1 or more and cannot vanish or flip.
  const float spread = jitter.Within("scale", 0, 0.9f, 0);
  return glm::translate(offset) * Euler(turn) * glm::scale(Vec3(1 + dice.Between(-spread, spread)));
}

/// Slides a frame in from the side that "stick" names until it meets the ground, and tilts it to lie on it.
Mat4 Stick(const Value& shape, const Value& side, const Mat4& frame, const Field& ground) {
  if (ground.bounds.IsEmpty()) {
    side.Fail("nothing comes before it that it could stick to");
  }
  const Vec3 outward = ReadFacing(side) * Vec4(0, 0, -1, 0);
  const Vec3 ray = Unit(glm::mat3(frame) * outward);
  const float size = glm::length(ground.bounds.Size());
  // Far enough that the start lies beyond the ground's bounds, wherever the frame is.
  const float reach = size + ground.bounds.DistanceTo(frame[3]);
  Vec3 point = Vec3(frame[3]) + ray * reach;
  for (float travelled = 0; ground.distance(point) > size * 1e-4f;) {
    // Less than the full distance, because blended or bumpy fields are only roughly distances and
    // a full step could pass through the surface.
    const float step = 0.7f * ground.distance(point);
    point -= ray * step;
    travelled += step;
    if (travelled > 2 * reach) {
      side.Fail("there is no surface in line with \"at\" from this side");
    }
  }
  // The transposed matrix brings a normal into the frame's space correctly even if the frame is
  // scaled unevenly.
  const Vec3 normal = Unit(glm::transpose(glm::mat3(frame)) * ground.Normal(point, size / 200));
  const Vec3 tilted = Unit(glm::mix(outward, normal, shape.Within("tilt", 0, 1, 1)));
  const Vec3 position = Apply(glm::inverse(frame), point) + normal * shape.Number("lift", 0);
  return frame * glm::translate(position) * glm::toMat4(glm::rotation(outward, tilted));
}

}  // namespace

int ReadAxis(const Value& axis) {
  return static_cast<int>(axis.Choice({"x", "y", "z"}));
}

Mat4 ReadFacing(const Value& side) {
  // In the order of the choices below. Front is -z and needs no turn; 90 degrees about x brings it
  // to the top, +y.
  const Vec3 turns[] = {{0, 0, 0}, {0, 180, 0}, {0, 90, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}};
  return Euler(turns[side.Choice({"front", "back", "left", "right", "top", "bottom"})]);
}

std::vector<Mat4> ReadPlacements(const Value& shape, const Mat4& parent, const std::vector<Field>& ground) {
  const Mat4 position = glm::translate(ReadPoint(shape, "at"));
  const Mat4 turnAndScale = ReadTurnAndScale(shape);
  // The ring is outside "at", which thus sets its radius, while listed copies and repeats start
  // from that position.
  const Matrices copies =
      Combine(Combine(RingCopies(shape), {position}), Combine(ListedCopies(shape), Repeats(shape)));
  const Value* jitter = shape.Find("jitter");
  const Value* side = shape.Find("stick");
  const Field surface = side ? Union(ground) : Field();
  Matrices placements;
  for (const Mat4& mirror : Mirrors(shape)) {
    // Seeded anew for each mirror, so that mirrored halves get the same jitter and stay
    // symmetrical.
    Dice dice(jitter ? jitter->Whole("seed", 0, 1 << 20, 1) : 0);
    for (const Mat4& copy : copies) {
      const Mat4 frame = parent * mirror * copy * (jitter ? Jitter(*jitter, dice) : kIdentity);
      placements.push_back((side ? Stick(shape, *side, frame, surface) : frame) * turnAndScale);
    }
  }
  return placements;
}

}  // namespace bake
