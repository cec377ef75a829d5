#pragma once

// What the bot can see of the garden. Nothing here changes the game.

#include <optional>
#include <vector>

#include "garden/agents/garden_brewlet.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_poi.h"

inline GardenController& Garden() {
  return *GardenController::Instance();
}

/// With its screen.
bool IsGardenShown();
Vec3 CenterOfCell(Vec2Int cell);

/// The points of one kind that pass a test, in scan order. A video chest that has hidden itself is left out.
template <class Kind, class Test>
std::vector<Ref<Kind>> PointsOf(Test test) {
  std::vector<Ref<Kind>> found;
  for (const Ref<GardenPOI>& poi : Garden().pois) {
    const Ref<Kind> point = poi.As<Kind>();
    if (point && point->IsRunning() && test(*point)) {
      found.push_back(point);
    }
  }
  return found;
}

/// Empty when there is none.
template <class Kind, class Test>
Ref<Kind> FirstPoint(Test test) {
  const std::vector<Ref<Kind>> found = PointsOf<Kind>(test);
  return found.empty() ? nullptr : found.front();
}

template <class Kind>
Ref<Kind> FirstPoint() {
  return FirstPoint<Kind>([](const Kind&) { return true; });
}

Ref<GardenBrewlet> FirstBrewlet(BrewletState state);
/// How many wait on the creature bar; none while it is hidden.
int BrewletsOnBar();

/// The Brewlet or the point of interest that a press on a pixel would take, if any.
Ref<Component> GardenThingAt(Vec2 pixel);
/// A pixel, as near to `aim` as can be, at which a press takes that Brewlet or point.
std::optional<Vec2> PixelOn(Ref<Component> thing, Vec3 aim);
