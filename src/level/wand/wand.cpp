/*
 * Looks up the wand's physics parts on creation and judges from the saved progress whether it can
 * be chosen.
 */
#include "level/wand/wand.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/save/player_data.h"

void Wand::Describe(Fields& fields) {
  fields.Value("tier", tier);
  fields.Value("startsUnlocked", startsUnlocked);
  fields.Value("purchasable", purchasable);
  fields.Value("crystalPrice", crystalPrice);
}

void Wand::OnCreate() {
  rb = Get<RigidBody>();
  col = Get<CapsuleCollider>();
  // Must be read before the tray widens the capsule.
  startRadius = col->radius;
}

bool Wand::IsUsable() const {
  // Having exactly the price is enough, and an unlocked wand ignores its price.
  return PlayerData::IsWandUnlocked(Name()) || (purchasable && crystalPrice <= PlayerData::ManaCrystals());
}
