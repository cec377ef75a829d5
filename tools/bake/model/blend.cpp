/*
 * Builds one solid out of many, its shape and paint both being functions of a point that run when
 * they are called. Blend melts the members' distances in list order, then stacks paint layers: one
 * for each further coat, then the members' own, held to the places nearest to their owner.
 * Distances and paint regions alike are negative inside. Hollow and AddBumps instead wrap the
 * distance of an existing field in place.
 */
#include "bake/model/blend.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace bake {
namespace {

// The result dips lowest where a and b are equal, by width / 4, which is the swelling that Melt
// allows for: with width 2 and both at 0, reach is 3 and the result -0.5. Once they differ by
// `reach`, it is the plain minimum.
float SmoothMin(float a, float b, float width) {
  if (width <= 0) {
    return std::min(a, b);
  }
  // A cubic, so that highlights pass over the join without a kink.
  const float reach = 1.5f * width;
  const float overlap = std::max(reach - std::abs(a - b), 0.0f) / reach;
  return std::min(a, b) - overlap * overlap * overlap * reach / 6;
}

Field Melt(const std::vector<Solid>& members) {
  Field field;
  float swelling = 0;
  for (const Solid& member : members) {
    if (member.role == Solid::Role::Add) {
      field.bounds.Add(member.field.bounds);
      swelling = std::max(swelling, member.smooth / 4);
    }
    field.thinnest = std::min(field.thinnest, member.field.thinnest);
  }
  field.bounds = field.bounds.Grown(swelling);
  field.distance = [members](Vec3 point) {
    float distance = kFar;
    for (const Solid& member : members) {
      const float own = member.field.distance(point);
      if (member.role == Solid::Role::Add) {
        distance = SmoothMin(distance, own, member.smooth);
      } else {
        // A maximum, written as a negated minimum: a cut keeps what is outside the member, a trim
        // what is inside it.
        distance = -SmoothMin(-distance, member.role == Solid::Role::Cut ? own : -own, member.smooth);
      }
    }
    return distance;
  };
  return field;
}

/// The distance to the nearest surface of the members that pass a test.
template <class Test>
Distance NearestOf(const std::vector<Solid>& members, Test isChosen) {
  std::vector<Distance> chosen;
  for (const Solid& member : members) {
    if (isChosen(member)) {
      chosen.push_back(member.field.distance);
    }
  }
  // The test has already run, so it may capture by reference, and later additions to `coats` do
  // not change this result.
  return [chosen](Vec3 point) {
    float nearest = kFar;
    for (const Distance& distance : chosen) {
      nearest = std::min(nearest, std::abs(distance(point)));
    }
    return nearest;
  };
}

// The difference of two distances can change twice as fast as either, hence the half: 1 from `own`
// and 3 from `others` gives -1.
Distance NearerTo(Distance own, Distance others) {
  return [=](Vec3 point) { return (own(point) - others(point)) / 2; };
}

void AddCoats(const std::vector<Solid>& members, float fade, Solid& blend) {
  std::vector<Coat> coats = {blend.style.coat};
  const auto isCoated = [&](const Solid& other) { return std::ranges::count(coats, other.style.coat) > 0; };
  for (const Solid& member : members) {
    if (!isCoated(member)) {
      const Coat coat = member.style.coat;
      const Distance own = NearestOf(members, [&](const Solid& other) { return other.style.coat == coat; });
      blend.layers.push_back(
          {NearerTo(own, NearestOf(members, isCoated)), [coat](Vec3) { return coat; }, fade});
      coats.push_back(coat);
    }
  }
}

// The member is known by its address, so it must be an element of `members` and not a copy.
void AddOwnLayers(const std::vector<Solid>& members, const Solid& member, float fade, Solid& blend) {
  const Distance territory =
      NearerTo(NearestOf(members, [&](const Solid& other) { return &other == &member; }),
               NearestOf(members, [&](const Solid& other) { return &other != &member; }));
  for (Layer layer : member.layers) {
    if (layer.region) {
      layer.region = [territory, region = layer.region](Vec3 p) { return std::max(region(p), territory(p)); };
    } else {
      layer.region = territory;
      layer.soft = fade;
    }
    blend.layers.push_back(layer);
  }
}

}  // namespace

Solid Blend(const std::vector<Solid>& members, float fade) {
  Solid blend = {.field = Melt(members), .style = members.front().style};
  AddCoats(members, fade, blend);
  for (const Solid& member : members) {
    AddOwnLayers(members, member, fade, blend);
  }
  return blend;
}

void Hollow(Field& field, float thickness) {
  field.thinnest = std::min(field.thinnest, thickness / 2);
  // With a thickness of 0.2, full distances of 0 and -0.2 both become 0, the two faces of the
  // wall, and -0.1 becomes -0.1, its middle.
  field.distance = [full = field.distance, half = thickness / 2](Vec3 p) {
    return std::abs(full(p) + half) - half;
  };
}

void AddBumps(Field& field, float height, float size) {
  field.bounds = field.bounds.Grown(height);
  field.distance = [=, even = field.distance](Vec3 p) {
    return even(p) - height * glm::perlin(p / size + 0.37f);
  };
}

}  // namespace bake
