#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

/// Tells its listeners, if it has any, that the "Player" has entered its 2D trigger, and then switches its
/// own object off.
class ProximityTrigger : public Component, public ContactListener2D {
 public:
  void OnTriggerContact(Ref<Collider2D> other, ContactPhase phase) override;

  Event<> OnTrigger;
};
