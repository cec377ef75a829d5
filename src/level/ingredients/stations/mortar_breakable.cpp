/*
 * Breaks a nested lump down piece by piece and then hands the pieces to the cauldron. Init walks
 * the tree once, while the nesting still tells which piece is outermost; after that a pestle blow
 * replaces a piece by its children, and `awakeBreakables` tracks those in play. That list and the
 * splash flag are static, so they serve one mortar at a time and need ClearAwakables before the
 * first WakeUp. For the trip to the pot the pieces are locked, then unlocked to fall.
 */
#include "level/ingredients/stations/mortar_breakable.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/flow/level.h"
#include "level/ingredients/stations/mortar_ingredient.h"
#include "level/liquid/water_bouancy.h"
#include "level/wand/move_spoon.h"

void MortarBreakable::ClearAwakables() {
  awakeBreakables.clear();
  hasPlayedPfx = false;
}

void MortarBreakable::ToggleAwakeBreakablesLock(bool lockBreakables) {
  for (const Ref<MortarBreakable>& piece : awakeBreakables) {
    if (piece) {
      piece->ToggleLocked(lockBreakables);
    }
  }
}

void MortarBreakable::Init() {
  hitsToBreak = Random().Int(1, 3);
  rb = Get<RigidBody>();
  rb->interpolate = true;
  rb->drag = 1;
  mortar = Owner()->GetInParent<MortarIngredient>();
  if (Owner()->Parent()->Get<MortarBreakable>()) {
    Owner()->SetActive(false);
  } else {
    // The outermost lump breaks at the first pestle blow; inner pieces keep their random count.
    hitsToBreak = 1;
  }

  for (const Ref<SceneObject>& child : Owner()->Children()) {
    if (const Ref<MortarBreakable> piece = child->Get<MortarBreakable>()) {
      piece->Init();
      children.push_back(piece);
    }
  }

  waterBouancy = Owner()->Add<WaterBouancy>();
  waterBouancy->yMultiplier = 0.2f;
  waterBouancy->onHitWater.Add(WhileAlive([this] { OnHitWater(); }));
  waterBouancy->SetEnabled(false);
}

void MortarBreakable::OnCollisionContact(const Collision& collision, ContactPhase phase) {
  // `didBreak` stops a second contact from waking the children again, which would list them twice.
  // A piece without children is the smallest size and stays whole.
  if (phase != ContactPhase::Enter || children.empty() || didBreak || !MortarIngredient::isCrushing) {
    return;
  }
  --hitsToBreak;
  // Every new contact counts down, but only the pestle breaks. With 2 hits, a knock against a
  // neighbour leaves 1 and the next pestle blow breaks it; the count may pass below 0 before the
  // pestle comes, hence `<=`.
  if (hitsToBreak <= 0 && collision.collider->Owner()->Tag() == "Pestle") {
    WakeUpChildren();
  }
}

void MortarBreakable::WakeUpChildren() {
  std::erase(awakeBreakables, this);
  didBreak = true;
  for (const Ref<MortarBreakable>& child : children) {
    child->WakeUp(rb->Velocity(), rb->AngularVelocity());
  }
  // Comes last: the children have moved out to the mortar by now, so they aren't hidden along with
  // this piece.
  Owner()->SetActive(false);
}

void MortarBreakable::WakeUp(Vec3 velocity, Vec3 angularVelocity) {
  awakeBreakables.push_back(this);
  Owner()->SetParent(mortar->Owner());
  Owner()->SetActive(true);
  rb->SetVelocity(velocity);
  rb->SetAngularVelocity(angularVelocity);
}

void MortarBreakable::ToggleLocked(bool lockBreakables) {
  if (lockBreakables) {
    Destroy(rb);
    return;
  }
  // Locking destroyed the body, so a new one is set up from scratch.
  rb = Owner()->GetOrAdd<RigidBody>();
  rb->interpolate = true;
  rb->drag = 0;
  rb->SetKinematic(false);
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
  // Leaves the mortar, so the piece doesn't swing back with it after the tipping.
  Owner()->SetParent(Level::Current()->Owner());
  waterBouancy->SetEnabled(true);
}

void MortarBreakable::OnHitWater() {
  if (!hasPlayedPfx) {
    hasPlayedPfx = true;
    // The first piece to land makes one splash for the whole group.
    std::vector<Ref<SceneObject>> pieces;
    for (const Ref<MortarBreakable>& piece : awakeBreakables) {
      if (piece) {
        pieces.push_back(piece->Owner());
      }
    }
    StationIngredient::MakeSplash(Level::Current()->Owner(), pieces);
  }
  MoveSpoon::objectsInCauldron.push_back(Owner());
}
