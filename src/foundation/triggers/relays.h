/*
 * Turns the engine's contact callbacks into events, one component for each pairing of 3D or 2D
 * with trigger or collision. The arguments go on as they came, with the phase last. Nothing is
 * filtered or kept, so a listener gets whichever phases the relay is called with and must test for
 * the one it wants.
 */
#pragma once

// Each relay passes its object's contacts of one kind on to listeners elsewhere.

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

/// Enter, Stay or Exit.
using RelayEventType = ContactPhase;

class TriggerRelay : public Component, public ContactListener {
 public:
  void OnTriggerContact(Ref<Collider> other, ContactPhase phase) override {
    onTriggerEvent.Raise(other, phase);
  }

  Event<Ref<Collider>, RelayEventType> onTriggerEvent;
};

class Trigger2DRelay : public Component, public ContactListener2D {
 public:
  void OnTriggerContact(Ref<Collider2D> other, ContactPhase phase) override {
    onTrigger2DEvent.Raise(other, phase);
  }

  Event<Ref<Collider2D>, RelayEventType> onTrigger2DEvent;
};

class CollisionRelay : public Component, public ContactListener {
 public:
  void OnCollisionContact(const Collision& collision, ContactPhase phase) override {
    onCollisionEvent.Raise(collision, phase);
  }

  // Listeners get a reference, so one that needs the contact after its call must copy what it
  // uses.
  Event<const Collision&, RelayEventType> onCollisionEvent;
};

class Collision2DRelay : public Component, public ContactListener2D {
 public:
  void OnCollisionContact(const Collision2D& collision, ContactPhase phase) override {
    onCollision2DEvent.Raise(collision, phase);
  }

  Event<const Collision2D&, RelayEventType> onCollision2DEvent;
};
