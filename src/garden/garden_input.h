#pragma once

#include <array>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/core/ref.h"

class Collider;
class GardenBrewlet;
class GardenController;
class GardenPOI;

/// Reads the fingers in the garden: one pans, taps or carries a Brewlet, and two zoom.
class GardenInput {
 public:
  enum class InputState { None, Pinch, Drag, MoveBrewlet, TouchPOI };

  explicit GardenInput(GardenController& garden) : garden(garden) {}

  /// Forgets the gesture under way.
  void Reset();
  void UpdateInput();
  /// Each physics step: carries the held Brewlet, or shows the player a new building.
  void UpdateInputFixed();
  /// Puts a Brewlet in the player's hand.
  void Grab(Ref<GardenBrewlet> brewlet);

  InputState State() const { return inputState; }

  float zoomSensitivity = 2;

 private:
  void OnTwoFingers();
  void OnOneFinger();
  void OnNoFinger();
  void Press();
  static Ref<GardenPOI> POIOf(Ref<Collider> collider);

  std::optional<Vec3> GetDragPos(Vec2 pixel) const;
  void StartDrag(Vec2 pixel);
  void UpdateDrag(Vec2 pixel);
  void StartPinch();
  void UpdatePinch();
  Vec2 PinchMiddle() const { return (pinchCurrent[0] + pinchCurrent[1]) / 2.0f; }

  void CarryBrewlet();
  void UpdateDragBrewletScreenEdge();
  void Drop();
  void FocusOnNewBuilding();

  GardenController& garden;
  InputState inputState = InputState::None;
  Vec2 inputStartPos;
  /// On the ground.
  Vec3 lastMousePos;
  Ref<GardenPOI> touchedPOI;
  Ref<GardenBrewlet> grabbedBrewlet;
  /// The plane in which a Brewlet is carried.
  Plane plane{kUp, -1};
  /// How long it has been held near the bottom of the screen.
  float downTime = 0;
  std::array<Vec2, 2> pinchCurrent;
  float pinchLastDist = 0;
};
