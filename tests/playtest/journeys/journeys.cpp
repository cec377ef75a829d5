#include "playtest/journeys/journeys.h"

std::vector<NamedJourney> AllJourneys() {
  std::vector<NamedJourney> all;
  all.push_back({"screens", PlayScreens});
  return all;
}
