/*
 * Names a Brewlet's saved fields and tells from brewletState alone whether it has a job; the
 * stored cells play no part in that.
 */
#include "garden/grid/brewlet_data.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

void BrewletData::Describe(Fields& fields) {
  fields.Key("brewletId", brewletId);
  fields.Value("firstName", firstName);
  fields.Value("name", name);
  fields.Value("tier", tier);
  fields.Value("brewletState", brewletState);
  fields.Value("rarity", rarity);
  fields.Value("worldPosition", worldPosition);
  fields.Value("worldRotation", worldRotation);
  fields.Value("position", position);
  fields.Value("moveToPosition", moveToPosition);
  fields.Value("poiPosition", poiPosition);
  fields.Value("buildingPosition", buildingPosition);
  fields.Value("lastIdleTime", lastIdleTime);
  fields.Value("stamina", stamina);
}

bool BrewletData::HasPOI() const {
  return brewletState == BrewletState::WalkingToPOI || brewletState == BrewletState::ExecutingPOI;
}

bool BrewletData::HasBuilding() const {
  return brewletState == BrewletState::WalkingToBuilding || brewletState == BrewletState::InBuilding;
}

// The target cells keep their old values; HasPOI and HasBuilding tell whether one still counts.
void BrewletData::SetIdle() {
  lastIdleTime = Clock::Time();
  brewletState = BrewletState::Idle;
}

std::string BrewletData::RandomName() {
  std::string letters(Random().Int(4, 8), ' ');
  for (char& letter : letters) {
    // The upper bound of Int is exclusive, so 'Z' + 1 lets Z come up, just as 4 and 8 above give a
    // length of 4 to 7.
    letter = static_cast<char>(Random().Int('A', 'Z' + 1));
  }
  return letters;
}
