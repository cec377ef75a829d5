#pragma once

#include <string>

#include "engine/core/maths.h"
#include "garden/agents/brewlet_rarity.h"

class Fields;

/// The numbers are saved. Busy is a Brewlet in the player's hand.
enum class BrewletState {
  Idle,
  WalkingToPOI,
  ExecutingPOI,
  WalkingToBuilding,
  InBuilding,
  Sleeping,
  Busy,
  WalkingToEmpty,
};

/// What is saved of a Brewlet that has been placed in a world.
struct BrewletData {
  void Describe(Fields& fields);

  /// Stamina limits only what is done while the garden is closed.
  bool IsExhausted() const { return false; }
  /// On its way to a point of interest, or at work there.
  bool HasPOI() const;
  /// On its way to a building's slot, or in it.
  bool HasBuilding() const;
  void SetIdle();
  /// Four to seven capitals.
  static std::string RandomName();

  int brewletId = 0;
  std::string firstName;
  std::string name;
  int tier = 0;
  BrewletState brewletState = BrewletState::Idle;
  BrewletRarity rarity = BrewletRarity::Common;
  Vec3 worldPosition;
  Quat worldRotation = Quat(0, 0, 0, 0);
  /// The cell that it stands on.
  Vec2Int position;
  Vec2Int moveToPosition;
  Vec2Int poiPosition;
  Vec2Int buildingPosition;
  /// The game time at which it last looked for work.
  float lastIdleTime = 0;
  float stamina = 10;
};
