/*
 * Keeps one collider of the object in `col`, looked up on first need, and makes it a trigger
 * either on creation or when EnsureCollider picks one. Contacts then go out as an event that also
 * names this component.
 */
#include "foundation/triggers/trigger_3d.h"

#include "foundation/common/editor_actions.h"

namespace {

void MakeTrigger(Ref<Collider> collider) {
  if (const Ref<MeshCollider> meshCollider = collider.As<MeshCollider>()) {
    meshCollider->convex = true;
  }
  collider->isTrigger = true;
}

}  // namespace

Ref<Collider> Trigger3D::Col() {
  if (!col) {
    col = Get<Collider>();
  }
  return col;
}

void Trigger3D::OnCreate() {
  if (Col()) {
    MakeTrigger(col);
  }
}

void Trigger3D::KeepOnly(Ref<Collider> chosen) {
  for (const Ref<Collider>& other : Owner()->GetAll<Collider>()) {
    if (other != chosen) {
      EditorActions::DestroyImmidiate(other);
    }
  }
  // The cached collider may be one of those just destroyed, so the chosen one replaces it.
  col = chosen;
  MakeTrigger(chosen);
  Owner()->SetLayer(Layers::IndexOf("Trigger"));
}

void Trigger3D::OnTriggerContact(Ref<Collider> other, ContactPhase phase) {
  onTriggerEvent.Raise(phase, other, this);
}
