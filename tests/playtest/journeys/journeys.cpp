/*
 * Builds the list that pairs each journey's name with the function that plays it, anew at each
 * call. The names are string literals, so the views in the list stay valid after it is copied or
 * returned.
 */
#include "playtest/journeys/journeys.h"

std::vector<NamedJourney> AllJourneys() {
  std::vector<NamedJourney> all;
  all.push_back({"monkey", PlayMonkey});
  all.push_back({"damaged-saves", PlayDamagedSaves});
  all.push_back({"full-disk", PlayFullDisk});
  all.push_back({"screens", PlayScreens});
  all.push_back({"videos", PlayVideos});
  all.push_back({"first-brew", PlayFirstBrew});
  all.push_back({"shopping", PlayShopping});
  all.push_back({"stations", PlayStations});
  all.push_back({"every-station-ingredient", PlayEveryStationIngredient});
  all.push_back({"garden", PlayGarden});
  all.push_back({"garden-edges", PlayGardenEdges});
  all.push_back({"merge", PlayMerge});
  all.push_back({"campaign", PlayCampaign});
  return all;
}
