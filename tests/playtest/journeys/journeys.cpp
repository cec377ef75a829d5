#include "playtest/journeys/journeys.h"

std::vector<NamedJourney> AllJourneys() {
  std::vector<NamedJourney> all;
  return all;
}
