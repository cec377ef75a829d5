/*
 * Declares the functions that each play one journey, and the list through which a caller can find
 * them by name.
 */
#pragma once

#include <string_view>
#include <vector>

#include "playtest/bot/journey.h"

struct NamedJourney {
  // A view that owns no text, so whatever it points to must outlive the entry, as a string literal
  // does.
  std::string_view name;
  void (*play)(Journey&);
};

std::vector<NamedJourney> AllJourneys();

void PlayMonkey(Journey& journey);
void PlayDamagedSaves(Journey& journey);
void PlayFullDisk(Journey& journey);
void PlayScreens(Journey& journey);
/// The second half of "screens".
void PlayToolScreens(Journey& journey);
void PlayVideos(Journey& journey);
void PlayFirstBrew(Journey& journey);
void PlayShopping(Journey& journey);
void PlayStations(Journey& journey);
void PlayEveryStationIngredient(Journey& journey);
void PlayGarden(Journey& journey);
void PlayGardenEdges(Journey& journey);
void PlayMerge(Journey& journey);
void PlayCampaign(Journey& journey);
