#pragma once

#include "engine/physics/contact_listener.h"
#include "foundation/movement/movement_controller.h"

/// A walker that knocks away others of its kind that it bumps into. While it is itself knocked away, it
/// moves by other settings.
class MovementPushController : public MovementController, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  void OnCollisionContact(const Collision& collision, ContactPhase phase) override;

  /// A second push does not make the first last longer.
  void Pushed();
  bool IsPushed() const { return isPushed; }

  MoveSettings pushedSetting;
  MoveSettings pushedAirSetting;
  float pushedDuration = 2;

 protected:
  const MoveSettings& CurrentMoveSetting() const override;

 private:
  bool isPushed = false;
};
