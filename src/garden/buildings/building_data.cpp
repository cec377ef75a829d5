/*
 * Takes a work slot through its cycle: reserved, entered, complete, cooling down and free again,
 * with Clear as the way out halfway. The methods do not check the state they start from, so their
 * callers must keep that order. Progress is worked out from the entry time at each request.
 */
#include "garden/buildings/building_data.h"

#include <limits>

#include "engine/assets/fields.h"
#include "garden/grid/garden_clock.h"

void BrewletInBuilding::Describe(Fields& fields) {
  fields.Value("isReserved", isReserved);
  fields.Value("isFilled", isFilled);
  fields.Value("brewletId", brewletId);
  fields.Value("enteredTick", enteredTick);
  fields.Value("delayedUntilTick", delayedUntilTick);
  fields.Value("slotIdx", slotIdx);
  fields.Value("processDuration", processDuration);
  fields.Value("processDelay", processDelay);
  fields.Value("savedProgress", savedProgress);
  fields.Value("state", state);
}

int64_t BrewletInBuilding::DelayedUntil() {
  GardenClock::SettleEnd(delayedUntilTick, processDelay);
  return delayedUntilTick;
}

bool BrewletInBuilding::IsDelayed() {
  return DelayedUntil() > GardenClock::Now();
}

double BrewletInBuilding::TimeInBuilding() {
  GardenClock::SettleStart(enteredTick);
  return GardenClock::SecondsSince(enteredTick);
}

float BrewletInBuilding::CurrentProcessProgress() {
  // A damaged save may give work that never ends, and the Brewlet in it would stay seated for good.
  if (!(processDuration > 0)) {
    // Infinity is above 1, so the work counts as done. The negated test brings a NaN here too,
    // which `processDuration <= 0` would let through.
    return std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(TimeInBuilding() / processDuration);
}

void BrewletInBuilding::Reserve(int id) {
  brewletId = id;
  isReserved = true;
  isFilled = false;
}

void BrewletInBuilding::Enter(int id) {
  brewletId = id;
  state = ProcessState::Processing;
  isReserved = false;
  isFilled = true;
  // Work already done moves the entry into the past: 60 seconds at a saved progress of 0.25 gives
  // an entry 15 seconds ago.
  enteredTick = GardenClock::FromNow(-processDuration * savedProgress);
}

void BrewletInBuilding::ProcessComplete() {
  Empty();
  // Clear keeps this value, but after finished work the next Brewlet must start from 0.
  savedProgress = 0;
  state = ProcessState::ReadyToClaim;
}

void BrewletInBuilding::Delay() {
  state = ProcessState::None;
  delayedUntilTick = GardenClock::FromNow(processDelay);
}

void BrewletInBuilding::Clear() {
  Empty();
  state = ProcessState::None;
}

void BrewletInBuilding::Empty() {
  isReserved = false;
  isFilled = false;
  brewletId = -1;
}

void BuildingData::Describe(Fields& fields) {
  fields.Value("buildingType", buildingType);
  fields.Value("constructed", constructed);
  fields.Value("purchased", purchased);
  fields.Value("hasFocussed", hasFocussed);
  fields.Value("brewletsInBuilding", brewletsInBuilding);
  fields.Value("isStaminaRegen", isStaminaRegen);
}
