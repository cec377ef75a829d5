// Plays its way to some rich saves, and then starts the game again and again on damaged copies of them, for
// --minutes. Each time the whole game must play, and what could not be read must still be there afterwards.

#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/assets/records.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/save/player_data.h"
#include "foundation/save/player_data_util.h"
#include "garden/buildings/building_data.h"
#include "garden/buildings/garden_cauldron.h"
#include "garden/grid/garden_store.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"
#include "playtest/moves/playing_on.h"
#include "playtest/moves/pottering.h"
#include "playtest/moves/prepared_saves.h"
#include "support/json_damage.h"
#include "support/pick.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDefaultMinutes = 10;
constexpr const char* kSaveFile = "preferences.json";

bool IsAtMenu() {
  return static_cast<bool>(FindTappable("Main/Start"));
}

void OpenFromMenu(Player& player, const std::string& button) {
  PlayOnUntil(player, "the menu", IsAtMenu);
  player.TapControl("Main/" + button);
}

void VisitGarden(Player& player) {
  OpenFromMenu(player, "Garden");
  WaitForGarden(player);
}

void StartGarden(Player& player) {
  FinishABrew(player);
  PassGameOver(player);
  HurryUntil(player, "a building", [] { return CountFinishedBuildings() > 0; });
  player.Wait(4);
}

void OpenPortal(Player& player) {
  VisitGarden(player);
  HurryUntil(player, "the portal", IsPortalOpen);
  player.Wait(4);
}

void SettleSecondWorld(Player& player) {
  VisitGarden(player);
  CrossPortal(player);
  TapPoint(player, FirstPoint<GardenCauldron>());
  FinishABrew(player);
  PassGameOver(player);
  VisitGarden(player);
  PlaceBrewlet(player, {1, 1});
  SwitchWorld(player);
  PlaceBrewlet(player, {1, 1});
  PlaceBrewlet(player, {1, 1});
  SwitchWorld(player);
  PlaceBrewlet(player, {1, 1});
  player.Wait(4);
}

void PlayEverything(Player& player) {
  // The menu has its other buttons only from the second level on.
  PlayOnUntil(player, "the menu", IsAtMenu);
  while (PlayerData::SelectedLevelIdx() == 0) {
    FinishABrew(player);
  }
  OpenFromMenu(player, "Beastiary");
  for (const std::string page : {"3", "4", "5"}) {
    player.TapControl("PageSelect/" + page);
    player.Drag(PixelAt(0.5f, 0.3f), PixelAt(0.5f, 0.65f), 0.15);
  }
  VisitGarden(player);
  player.Shot("garden");
  ExpectGardenAlive(player);
  for (int deeds = 0; deeds < 12 && IsGardenShown(); ++deeds) {
    if (deeds == 6 && FindTappable("Panels/Garden/World")) {
      SwitchWorld(player);
    }
    player.ShiftClock(100);
    Attempt([&] { Potter(player); });
  }
  ExpectGardenAlive(player);
  // A brew takes longest and reads least of the save. A merge may have begun.
  if (!IsGardenShown() || player.Chance().Value() < 0.3f) {
    FinishABrew(player);
  }
  player.Expect(std::min({PlayerData::ManaCrystals(), PlayerData::Rocks(), PlayerData::Wood()}) >= 0,
                "no currency below 0");
}

/// Numbers that are read without complaint, and that have each done harm.
void PutNumbersOutOfRange() {
  constexpr int kLargest = std::numeric_limits<int>::max();
  for (const char* key : {"manaCrystals", "timesEnteredGarden", "cauldronLevel", "worldIdx",
                          "selectedLevelIdx", "lastBrewletCreatedIngredientCount", "rvChestLootTableIdx"}) {
    PlayerDataUtil::SetInt(key, kLargest);
  }
  PlayerDataUtil::SetInt("rocks", -1);
  GardenGrid grid = GardenStore::Peek(0).value();
  grid.cameraOffset = Vec3(0, -3e38f, 0);
  for (const Vec2Int& cell : CellsOf({0, 0}, grid.GridMax())) {
    grid.GetCell(cell)->isExecuting = true;
  }
  grid.brewlets.push_back(grid.brewlets.at(0));
  GardenStore::SetEntry(0, grid.ToJson());
}

/// A tier written as text, which costs that tier alone, and an id written as text, which costs that Brewlet.
void SpoilTwoBrewlets() {
  Json saved = Json::Parse(PlayerDataUtil::GetString(PlayerDataUtil::kSavedBrewletsKey)).value();
  Json brewlets = Json::MakeArray();
  for (Json brewlet : saved["brewlets"].Items()) {
    if (brewlets.Items().empty()) {
      brewlet.Set("tier", "0");
    } else if (brewlets.Items().size() == 1) {
      brewlet.Set("brewletId", "1");
    }
    brewlets.Push(std::move(brewlet));
  }
  saved.Set("brewlets", std::move(brewlets));
  PlayerDataUtil::SetString(PlayerDataUtil::kSavedBrewletsKey, saved.Dump());
}

/// The buildings that the grid holds as built.
int CountBuilt(const GardenGrid& grid) {
  return static_cast<int>(std::ranges::count_if(CellsOf({0, 0}, grid.GridMax()), [&](Vec2Int cell) {
    const CellData& record = *grid.GetCell(cell);
    return record.cellType == CellType::Building &&
           SalvageJsonText<BuildingData>(record.data).record.constructed;
  }));
}

/// A state of no name and an entry time written as text in a slot of a built building, which cost those
/// alone.
void SpoilABuildingSlot() {
  GardenGrid grid = GardenStore::Peek(0).value();
  for (const Vec2Int& cell : CellsOf({0, 0}, grid.GridMax())) {
    CellData& record = *grid.GetCell(cell);
    Json building = Json::Parse(record.data).value_or(Json());
    if (record.cellType == CellType::Building && building["constructed"].AsBool()) {
      Json slots = building["brewletsInBuilding"];
      Json slot = slots.At(0);
      slot.Set("state", 9);
      slot.Set("enteredTick", "5");
      Json spoilt = Json::MakeArray();
      spoilt.Push(std::move(slot));
      for (size_t i = 1; i < slots.Items().size(); ++i) {
        spoilt.Push(slots.At(i));
      }
      building.Set("brewletsInBuilding", std::move(spoilt));
      record.data = building.Dump();
      break;
    }
  }
  GardenStore::SetEntry(0, grid.ToJson());
}

/// As many as the damaged list that was kept aside holds, but one.
int CountUndamagedBrewlets() {
  const std::string kept =
      PlayerDataUtil::GetString(PlayerDataUtil::kSavedBrewletsKey + std::string("Unreadable0"));
  return Count(Json::Parse(kept).value_or(Json())["brewlets"].Items()) - 1;
}

void PlayKnownDamage(Journey& journey) {
  journey.PrepareSave([&] {
    PutNumbersOutOfRange();
    SpoilTwoBrewlets();
    SpoilABuildingSlot();
    if (!Files::Write(journey.DataFile("host.json"), "{")) {
      throw Stuck("host.json could not be written");
    }
  });
  journey.Launch([](Player& player) {
    player.WaitUntil("a word about host.json, and about the save", [] {
      return Contains(ToastText(), "host.json") && Contains(ToastText(), "部分存档无法读取");
    });
    // All of them when the backup's copy of the list is whole, and otherwise the others.
    player.Expect(Count(PlayerData::GetSavedBrewlets()->brewlets) >= CountUndamagedBrewlets(),
                  "the other Brewlets to load");
    PlayEverything(player);
    player.Expect(PlayerData::ManaCrystals() > 0, "the crystals not to wrap round");
    // The grid as it was is kept aside, and more may have been built since.
    const std::optional<GardenGrid> kept =
        GardenGrid::FromJson(Preferences::GetString("UnreadableGardenGrid0.0"));
    const int built = kept ? CountBuilt(*kept) : 0;
    player.Expect(built > 0 && CountBuilt(GardenStore::Peek(0).value()) >= built,
                  "the building with a damaged slot to stay built");
  });
}

/// Whether the game reads it as a save: one object of numbers and texts.
bool IsFlat(const Json& save) {
  return save.IsObject() && std::ranges::all_of(save.Members(), [](const JsonMember& member) {
           return member.value.IsNumber() || member.value.IsText();
         });
}

/// A copy of a save, with damage done to it.
class DamagedSave {
 public:
  DamagedSave(const std::string& original, RandomStream& chance);

  void ExpectUnreadableKept() const;

  TempFolder folder;
  std::vector<std::string> report;

 private:
  void SpoilValues(int count);
  void MangleFile(const std::string& name);
  void Write(const std::string& name, const std::string& bytes) const;
  Json ReadSave() const { return Json::Parse(Files::Read(folder / kSaveFile).value_or("")).value_or(Json()); }

  JsonDamage damage;
  /// The texts that were records and are no longer JSON.
  std::vector<std::string> brokenRecords;
  std::optional<std::string> brokenFile;
};

DamagedSave::DamagedSave(const std::string& original, RandomStream& chance) : damage(chance) {
  fs::copy(original, folder.Path(), fs::copy_options::recursive);
  SpoilValues(chance.Int(1, 9));
  MangleFile(Format("brewlet_icons/brewlet_icon_{0}.png", chance.Int(0, 12)));
  if (chance.Value() < 0.1f) {
    MangleFile("host.json");
  }
  if (chance.Value() < 0.1f) {
    MangleFile(kSaveFile);
    // The mangling may also have made a file that the game reads, such as an empty object.
    brokenFile = IsFlat(ReadSave()) ? std::nullopt : Files::Read(folder / kSaveFile);
    brokenRecords.clear();
  }
}

void DamagedSave::SpoilValues(int count) {
  const Json whole = ReadSave();
  Json save = whole;
  for (int i = 0; i < count; ++i) {
    report.push_back(damage.Spoil(save));
  }
  Write(kSaveFile, save.Dump(2));
  const Json written = ReadSave();
  if (!IsFlat(written)) {
    brokenFile = Files::Read(folder / kSaveFile);
    return;
  }
  for (const auto& [key, value] : written.Members()) {
    if (whole[key].AsText().starts_with('{') && !Trim(value.AsText()).empty() &&
        !Json::Parse(value.AsText())) {
      brokenRecords.push_back(value.AsText());
    }
  }
}

void DamagedSave::MangleFile(const std::string& name) {
  Write(name, damage.Mangle(Files::Read(folder / name).value_or("{}")));
  report.push_back(name);
}

void DamagedSave::Write(const std::string& name, const std::string& bytes) const {
  if (!Files::Write(folder / name, bytes)) {
    throw Stuck(name + " could not be written");
  }
}

void DamagedSave::ExpectUnreadableKept() const {
  if (brokenFile && Files::Read(folder / kSaveFile + ".damaged") != brokenFile) {
    throw Stuck("the unreadable file was not kept");
  }
  const Json save = ReadSave();
  for (const std::string& text : brokenRecords) {
    if (std::ranges::count(save.Members(), Json(text), &JsonMember::value) == 0) {
      throw Stuck("an unreadable record was not kept");
    }
  }
}

/// Says what was damaged, if the game did not get over it.
bool PlayDamaged(Journey& journey, const std::string& original, RandomStream& chance) {
  const DamagedSave save(original, chance);
  journey.options.launch.dataFolder = save.folder.Path();
  try {
    journey.Launch(PlayEverything);
    save.ExpectUnreadableKept();
    return true;
  } catch (const Stuck& stuck) {
    std::cout << stuck.what() << ", after damage to:\n  " << Join(save.report, "\n  ") << std::endl;
    return false;
  }
}

}  // namespace

void PlayDamagedSaves(Journey& journey) {
  const double seconds = std::exchange(journey.options.minutes, std::nullopt).value_or(kDefaultMinutes) * 60;
  const TempFolder kept;
  std::vector<std::string> originals;
  journey.PrepareSave(PrepareWellOffPlayer);
  for (const auto stage : {StartGarden, OpenPortal, SettleSecondWorld}) {
    journey.Launch(stage);
    originals.push_back(kept / ToText(Count(originals)));
    fs::copy(journey.options.launch.dataFolder, originals.back(), fs::copy_options::recursive);
  }

  PlayKnownDamage(journey);

  constexpr int kMostFailures = 10;
  const double end = journey.GetLogbook().secondsPlayed + seconds;
  RandomStream chance(journey.options.seed);
  int tried = 0;
  int failures = 0;
  for (; journey.GetLogbook().secondsPlayed < end && failures < kMostFailures; ++tried) {
    failures += PlayDamaged(journey, Pick(chance, originals), chance) ? 0 : 1;
  }
  std::cout << tried << " damaged saves were tried\n";
  if (failures > 0) {
    throw Stuck(Format("{0} of them stopped the game", failures));
  }
}
