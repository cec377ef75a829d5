// The single values of PlayerData. Its lists are in player_data_unlocks.cpp and player_data_brewlets.cpp.

#include "foundation/save/player_data.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "foundation/save/player_data_util.h"
#include "level/content/mesh_assets.h"

namespace {

/// Only a damaged save holds less than 0.
int ReadCounter(const std::string& key) {
  // The stored value stays as it is: a saved -5 reads as 0 until the next set.
  return std::max(0, PlayerDataUtil::GetInt(key));
}

// The value is stored before the event, so handlers that read it back get the new one. The event
// is raised even if the value is the same as before.
void ChangeBool(const std::string& key, bool value) {
  PlayerDataUtil::SetBool(key, value);
  PlayerData::OnValueChanged.Raise();
}

void ChangeInt(const std::string& key, int value) {
  PlayerDataUtil::SetInt(key, value);
  PlayerData::OnValueChanged.Raise();
}

void ChangeString(const std::string& key, const std::string& value) {
  PlayerDataUtil::SetString(key, value);
  PlayerData::OnValueChanged.Raise();
}

int CauldronInCatalogue(int level) {
  // An empty catalogue makes this -1, which the outer `max` lifts to 0; with the two calls
  // swapped, -1 would get through. With four cauldrons, 7 becomes 3 and -2 becomes 0.
  const int highest = Count(MeshAssets::Instance()->cauldrons) - 1;
  return std::max(0, std::min(level, highest));
}

}  // namespace

bool PlayerData::HasSeenWandSelectTutorial() {
  return PlayerDataUtil::GetBool("hasSeenWandSelectTutorial");
}

void PlayerData::SetHasSeenWandSelectTutorial(bool value) {
  ChangeBool("hasSeenWandSelectTutorial", value);
}

bool PlayerData::DidRate() {
  return PlayerDataUtil::GetBool("didRate");
}

void PlayerData::SetDidRate(bool value) {
  ChangeBool("didRate", value);
}

bool PlayerData::HasMergedBrewlet() {
  return PlayerDataUtil::GetBool("hasMergedBrewlet");
}

void PlayerData::SetHasMergedBrewlet(bool value) {
  ChangeBool("hasMergedBrewlet", value);
}

bool PlayerData::HasUsedPortal() {
  return PlayerDataUtil::GetBool("hasUsedPortal");
}

void PlayerData::SetHasUsedPortal(bool value) {
  ChangeBool("hasUsedPortal", value);
}

bool PlayerData::SoundEnabled() {
  // The second argument is the value for a save without this key, so sound is on until it is
  // switched off. Music and vibration work the same way.
  return PlayerDataUtil::GetBool("soundEnabled", true);
}

void PlayerData::SetSoundEnabled(bool value) {
  ChangeBool("soundEnabled", value);
}

bool PlayerData::MusicEnabled() {
  return PlayerDataUtil::GetBool("musicEnabled", true);
}

void PlayerData::SetMusicEnabled(bool value) {
  ChangeBool("musicEnabled", value);
}

bool PlayerData::VibrateEnabled() {
  return PlayerDataUtil::GetBool("vibrateEnabled", true);
}

void PlayerData::SetVibrateEnabled(bool value) {
  ChangeBool("vibrateEnabled", value);
}

int PlayerData::WorldIdx() {
  // Read without the clamp of `ReadCounter`, so a negative index comes back as it was stored.
  return PlayerDataUtil::GetInt("worldIdx");
}

void PlayerData::SetWorldIdx(int value) {
  ChangeInt("worldIdx", value);
}

int PlayerData::TimesEnteredGarden() {
  return ReadCounter("timesEnteredGarden");
}

void PlayerData::SetTimesEnteredGarden(int value) {
  ChangeInt("timesEnteredGarden", value);
}

int PlayerData::LastPlayedLevelIdx() {
  return PlayerDataUtil::GetInt("lastPlayedLevelIdx");
}

void PlayerData::SetLastPlayedLevelIdx(int value) {
  ChangeInt("lastPlayedLevelIdx", value);
}

int PlayerData::SelectedLevelIdx() {
  return PlayerDataUtil::GetInt("selectedLevelIdx");
}

void PlayerData::SetSelectedLevelIdx(int value) {
  ChangeInt("selectedLevelIdx", value);
}

int PlayerData::Rocks() {
  return ReadCounter("rocks");
}

// Replaces the total and does not add to it. Nothing is checked here: taking 5 from 3 stores -2,
// which `Rocks` then reads as 0. Wood and mana crystals behave alike.
void PlayerData::SetRocks(int value) {
  ChangeInt("rocks", value);
}

int PlayerData::Wood() {
  return ReadCounter("wood");
}

void PlayerData::SetWood(int value) {
  ChangeInt("wood", value);
}

int PlayerData::ManaCrystals() {
  return ReadCounter("manaCrystals");
}

void PlayerData::SetManaCrystals(int value) {
  ChangeInt("manaCrystals", value);
}

int PlayerData::RVChestLootTableIdx() {
  // The key is what ties this to existing saves. If the method is renamed, the key must stay, or
  // the saved value is no longer found.
  return PlayerDataUtil::GetInt("rvChestLootTableIdx");
}

void PlayerData::SetRVChestLootTableIdx(int value) {
  ChangeInt("rvChestLootTableIdx", value);
}

std::string PlayerData::SelectedWand() {
  // The key differs from the method's name, and the setter must use the same one.
  return PlayerDataUtil::GetString("selectedWandName");
}

void PlayerData::SetSelectedWand(const std::string& value) {
  ChangeString("selectedWandName", value);
}

int PlayerData::LastBrewletCreatedIngredientCount() {
  // A save without this key gives 3.
  return PlayerDataUtil::GetInt("lastBrewletCreatedIngredientCount", 3);
}

void PlayerData::SetLastBrewletCreatedIngredientCount(int value) {
  // Goes straight to the store, because `ChangeInt` would also raise `OnValueChanged`.
  PlayerDataUtil::SetInt("lastBrewletCreatedIngredientCount", value);
}

int PlayerData::LastWatchedBeastiaryPage() {
  return PlayerDataUtil::GetInt("lastWatchedBeastiaryPage", 3);
}

void PlayerData::SetLastWatchedBeastiaryPage(int value) {
  PlayerDataUtil::SetInt("lastWatchedBeastiaryPage", value);
}

std::string PlayerData::SavedGardenGrid() {
  return PlayerDataUtil::GetString("gardenGrid");
}

void PlayerData::SetSavedGardenGrid(const std::string& value) {
  // The text is stored as given, with no check of its form. The second grid has a key of its own,
  // so neither overwrites the other.
  PlayerDataUtil::SetString("gardenGrid", value);
}

std::string PlayerData::SavedGardenGrid2() {
  return PlayerDataUtil::GetString("gardenGrid2");
}

void PlayerData::SetSavedGardenGrid2(const std::string& value) {
  PlayerDataUtil::SetString("gardenGrid2", value);
}

bool PlayerData::HasFocusedCauldron(int worldIdx) {
  // Each world has its own key: world 2 uses "hasFocusedCauldron2". The setter must build it in
  // the same way, or its value would not be found here.
  return PlayerDataUtil::GetBool("hasFocusedCauldron" + ToText(worldIdx));
}

void PlayerData::SetHasFocusedCauldron(int worldIdx, bool value) {
  ChangeBool("hasFocusedCauldron" + ToText(worldIdx), value);
}

bool PlayerData::HasFocusedPortal(int worldIdx) {
  return PlayerDataUtil::GetBool("hasFocusedPortal" + ToText(worldIdx));
}

void PlayerData::SetHasFocusedPortal(int worldIdx, bool value) {
  ChangeBool("hasFocusedPortal" + ToText(worldIdx), value);
}

int PlayerData::CauldronLevel() {
  // Clamped on reading too, since a save may hold a level from a larger catalogue. A saved 5 reads
  // as 3 with four cauldrons, and the store keeps the 5.
  return CauldronInCatalogue(PlayerDataUtil::GetInt("cauldronLevel"));
}

void PlayerData::SetCauldronLevel(int value) {
  // The clamp comes before the write, so a level past the end is lost: setting 9 with four
  // cauldrons stores 3, even if the catalogue grows later.
  ChangeInt("cauldronLevel", CauldronInCatalogue(value));
}
