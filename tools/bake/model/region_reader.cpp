/*
 * Turns the entries that say where paint goes into distance functions, negative inside a region
 * and positive outside. ReadRegion gets an entry's own region from ReadPlacedRegion, then narrows
 * it by the regions under "within" and "except", which it reads by calling itself. An entry that
 * names no region gives an empty function, which a caller must test for before calling it.
 */
#include "bake/model/region_reader.h"

#include "bake/model/placement.h"
#include "bake/shape/form_reader.h"
#include "bake/shape/outline_reader.h"

namespace bake {
namespace {

/// Projects a flat figure onto everything on its own side of the origin.
Distance Project(const Value& entry, std::function<float(Vec2)> figure) {
  const Value* side = entry.Find("from");
  const float reach = entry.Positive("reach", kFar);
  // The largest of the three distances is their intersection: inside the figure, with z between
  // -reach and 0. The front is therefore towards -z.
  const Distance prism = [=](Vec3 p) { return Largest({figure(p), p.z, -p.z - reach}); };
  return side ? Transformed(prism, ReadFacing(*side)) : prism;
}

Distance ReadDecal(const Value& value, const Value& entry) {
  const Outline outline = ReadOutline(value, entry);
  const float width = entry.Positive("width", 0);
  return Project(entry, [=](Vec2 p) {
    return width > 0 ? std::abs(outline.Distance(p)) - width / 2 : outline.Distance(p);
  });
}

Distance ReadLine(const Value& value, const Value& entry) {
  const Outline line(ReadKnots(value, entry), false);
  const float width = entry["width"].Positive();
  return Project(entry, [=](Vec2 p) { return line.Distance(p) - width / 2; });
}

Distance ReadLevel(const Value& value, const Value& entry) {
  const float level = value.Number();
  const float sign = value.Key() == "above" ? -1 : 1;
  const Value* waves = entry.Find("waves");
  const Vec2 wave = waves ? waves->Pair() : Vec2(0);
  // The angle is 0 at the front, where the cosine is 1, so a positive wave height puts a crest
  // there. Without waves the term is 0 and the edge is level.
  return [=](Vec3 p) { return sign * (p.y - level - wave.y * std::cos(wave.x * std::atan2(p.x, -p.z))); };
}

/// The distance to the nearest of the bands that fill `share` of each unit, centred on whole numbers.
float Bands(float position, float share) {
  // With a share of 0.5, position 2.1 gives 0.1 - 0.25 = -0.15, inside the band around 2, and 2.4
  // gives 0.15, outside.
  return std::abs(position - std::round(position)) - share / 2;
}

Distance ReadStripes(const Value& value, const Value& entry) {
  const float period = value.Positive();
  const float share = entry.Within("share", 0, 1, 0.5f);
  const Value* across = entry.Find("across");
  const int axis = across ? ReadAxis(*across) : 1;
  return [=](Vec3 p) { return Bands(p[axis] / period, share) * period; };
}

Distance ReadWedges(const Value& value, const Value& entry) {
  const int count = value.Whole(1, 100);
  const float share = entry.Within("share", 0, 1, 0.5f);
  const float twist = glm::radians(entry.Number("twist", 0));
  return [=](Vec3 p) {
    const float angle = std::atan2(p.x, -p.z) - twist * p.y;
    // The count is whole, so the bands match up at the back, where the angle jumps by a full turn.
    // The radius turns the angle into a length along the arc.
    return Bands(angle / kTau * count, share) * kTau / count * std::hypot(p.x, p.z);
  };
}

/// Balls on the surface, each as far from the others as a few tries allow.
Distance ReadSpots(const Value& value, const Value& entry, const Mat4& matrix, const Field& target) {
  constexpr int kTries = 12;
  const Vec2 radii = ReadSize2(entry["radius"]) * LeastScale(matrix);
  Dice dice(entry.Whole("seed", 0, 1 << 20, 1));
  const auto distanceTo = [](const std::vector<Vec4>& spots, Vec3 point) {
    float nearest = kFar;
    for (const Vec4& spot : spots) {
      nearest = std::min(nearest, glm::distance(point, Vec3(spot)) - spot.w);
    }
    return nearest;
  };
  std::vector<Vec4> spots;
  for (int left = value.Whole(1, 300); left > 0; --left) {
    Vec3 best = RandomSurfacePoint(target, dice);
    for (int attempt = 1; attempt < kTries; ++attempt) {
      const Vec3 other = RandomSurfacePoint(target, dice);
      // Of twelve candidates, the one farthest from the spots so far wins. For the first spot they
      // all tie at kFar, so the first candidate stays.
      best = distanceTo(spots, other) > distanceTo(spots, best) ? other : best;
    }
    spots.emplace_back(best, dice.Between(radii.x, radii.y));
  }
  return [=](Vec3 point) { return distanceTo(spots, point); };
}

struct RegionKind {
  std::string_view key;
  Distance (*read)(const Value& value, const Value& entry);
};

// The order matters: an entry with several of these keys is read as the first one listed here.
constexpr RegionKind kKinds[] = {{"decal", ReadDecal}, {"line", ReadLine},       {"above", ReadLevel},
                                 {"below", ReadLevel}, {"stripes", ReadStripes}, {"wedges", ReadWedges}};

Distance ReadLocalRegion(const Value& entry) {
  for (const RegionKind& kind : kKinds) {
    if (const Value* value = entry.Find(kind.key)) {
      return kind.read(*value, entry);
    }
  }
  const std::optional<Form> form = ReadForm(entry);
  return form ? form->field.distance : nullptr;
}

Distance ReadPlacedRegion(const Value& entry, const Mat4& matrix, const Field& target) {
  // Spots are already scattered in the space of the model, so they skip the placements below.
  if (const Value* spots = entry.Find("spots")) {
    return ReadSpots(*spots, entry, matrix, target);
  }
  const Distance local = ReadLocalRegion(entry);
  if (!local) {
    return nullptr;
  }
  std::vector<Distance> copies;
  for (const Mat4& placement : ReadPlacements(entry, matrix, {target})) {
    copies.push_back(Transformed(local, placement));
  }
  return [copies](Vec3 point) {
    float nearest = kFar;
    for (const Distance& copy : copies) {
      nearest = std::min(nearest, copy(point));
    }
    return nearest;
  };
}

}  // namespace

Distance ReadRegion(const Value& entry, const Mat4& matrix, const Field& target) {
  Distance region = ReadPlacedRegion(entry, matrix, target);
  for (const std::string_view key : {"within", "except"}) {
    const Value* other = entry.Find(key);
    if (!other) {
      continue;
    }
    const Distance limit = ReadRegion(*other, matrix, target);
    if (!limit) {
      other->Fail("names no region");
    }
    region = [region, limit, sign = key == "within" ? 1.0f : -1.0f](Vec3 point) {
      // The larger distance intersects the two, and a negated limit cuts its inside away: -0.2 in
      // the region and -0.05 in an exception give 0.05, outside. Without a region of its own,
      // -kFar lets the limit alone decide.
      return std::max(region ? region(point) : -kFar, sign * limit(point));
    };
  }
  return region;
}

Vec3 RandomSurfacePoint(const Field& field, Dice& dice) {
  Vec3 point = dice.Between(field.bounds.low, field.bounds.high);
  const float step = Largest(field.bounds.Size()) / 200;
  // Each round moves the point along the normal by its distance. Repeating this helps where the
  // field's distance is only approximate, but the point can still end slightly off the surface.
  for (int i = 0; i < 5; ++i) {
    point -= field.Normal(point, step) * field.distance(point);
  }
  return point;
}

}  // namespace bake
