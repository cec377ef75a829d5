#pragma once

#include <cstdint>
#include <vector>

#include "garden/buildings/building_type.h"

class Fields;

/// The numbers are saved. A slot in None is free, or cooling down.
enum class ProcessState { None, Processing, ReadyToClaim };

/// What is saved of one work slot of a building. Times are GardenClock's, and reading them settles them: the
/// work counts from its entry, and the cooldown lasts `processDelay` as a whole.
struct BrewletInBuilding {
  void Describe(Fields& fields);

  bool IsDelayed();
  int64_t DelayedUntil();
  /// In seconds.
  double TimeInBuilding();
  /// Above 1 once the work is done. Work of no length, or of a length that is not a number, is done at once.
  float CurrentProcessProgress();
  /// Whether that Brewlet is in it, or on its way. A slot that is neither holds nobody: a new slot's id is 0,
  /// which would otherwise send Brewlet 0 to its pivot.
  bool Holds(int id) const { return (isReserved || isFilled) && brewletId == id; }

  void Reserve(int id);
  /// Goes on from the saved progress.
  void Enter(int id);
  void ProcessComplete();
  /// Starts the cooldown.
  void Delay();
  /// The Brewlet leaves early; its progress is kept.
  void Clear();
  void Exit() { Clear(); }
  void Empty();

  bool isReserved = false;
  bool isFilled = false;
  int brewletId = 0;
  int64_t enteredTick = 0;
  int64_t delayedUntilTick = 0;
  int slotIdx = 0;
  // In seconds.
  float processDuration = 0;
  float processDelay = 0;
  float savedProgress = 0;
  ProcessState state = ProcessState::None;
};

/// What is saved of a building.
struct BuildingData {
  void Describe(Fields& fields);

  BuildingType buildingType = BuildingType::treeWithSwing;
  bool constructed = false;
  bool purchased = false;
  /// The camera has shown it to the player.
  bool hasFocussed = false;
  std::vector<BrewletInBuilding> brewletsInBuilding;
  bool isStaminaRegen = false;
};
