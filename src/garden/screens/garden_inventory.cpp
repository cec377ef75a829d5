/*
 * Keeps a label in step with PlayerData: it redraws on each change while enabled, and once on
 * enabling, to catch up with changes made while it was not subscribed.
 */
#include "garden/screens/garden_inventory.h"

#include "engine/assets/fields.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"

void GardenInventory::Describe(Fields& fields) {
  fields.Value("text", text);
}

void GardenInventory::OnEnable() {
  subscription = PlayerData::OnValueChanged.Add(WhileAlive([this] { UpdateText(); }));
  UpdateText();
}

void GardenInventory::OnDisable() {
  PlayerData::OnValueChanged.Remove(subscription);
}

void GardenInventory::UpdateText() {
  text->SetText(Format("{0}<sprite=6>\n{1}<sprite=2>", PlayerData::Rocks(), PlayerData::Wood()));
}
