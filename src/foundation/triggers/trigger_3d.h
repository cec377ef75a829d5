#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

/// Makes its object's collider a trigger, and raises an event for each of its contacts.
class Trigger3D : public Component, public ContactListener {
 public:
  using EventType = ContactPhase;

  /// The object's first collider, if any.
  Ref<Collider> Col();

  /// Leaves the object one collider, a T, as a trigger on the layer "Trigger".
  template <class T>
  Ref<T> EnsureCollider() {
    const Ref<T> chosen = Owner()->GetOrAdd<T>();
    KeepOnly(chosen);
    return chosen;
  }

  void OnTriggerContact(Ref<Collider> other, ContactPhase phase) override;

  Event<EventType, Ref<Collider>, Ref<Trigger3D>> onTriggerEvent;

 private:
  void OnCreate() override;
  void KeepOnly(Ref<Collider> chosen);

  Ref<Collider> col;
};
