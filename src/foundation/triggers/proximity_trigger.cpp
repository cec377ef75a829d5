/*
 * Answers only the entry of a collider tagged "Player"; without listeners its object stays on for
 * a later entry.
 */
#include "foundation/triggers/proximity_trigger.h"

#include "engine/physics/collider_2d.h"

void ProximityTrigger::OnTriggerContact(Ref<Collider2D> other, ContactPhase phase) {
  if (phase == ContactPhase::Enter && other->Owner()->Tag() == "Player" && !OnTrigger.IsEmpty()) {
    OnTrigger.Raise();
    Owner()->SetActive(false);
  }
}
