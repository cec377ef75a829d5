/*
 * Damages saved garden grids in many ways and checks how much survives when the garden opens them.
 * The fixture builds one rich, healthy grid; tests spoil a copy of it, as a record or as raw JSON,
 * store it, show the garden and compare the result with an undamaged run. They rely on the garden
 * writing its state back when its owner is deactivated, so the garden has to be closed before the
 * stored grid is read or replaced. The damaged text itself must also be kept aside under a
 * separate key.
 */
#include "garden/grid/cell_records.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "garden/buildings/building_data.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_test.h"
#include "garden/grid/garden_store.h"

namespace {

/// The first world as a player leaves it: cleared in part, with a Brewlet placed and the camera moved.
class DamagedCell : public GardenTest {
 protected:
  // The Brewlet is dropped in the open garden, which is then closed so that it reaches the store;
  // its record is copied from there into the layout of the first world.
  DamagedCell() : rich(GardenStore::Layout(0).value()) {
    Drop({0, 0});
    garden->Owner()->SetActive(false);
    rich.brewlets = GardenStore::Peek(0).value().brewlets;
    rich.hasCameraPos = true;
    rich.cameraPos = Vec3(6, 0, 8);
    for (const Vec2Int& cell : CellsOf({0, 0}, {3, rich.height})) {
      CellData& record = *rich.GetCell(cell);
      // In the first three columns only shrubs of a single cell are cleared. A larger one also
      // covers neighbouring cells, which would be left without their owner.
      if (record.cellType == CellType::Shrub && record.size == Vec2Int(1)) {
        record.cellType = CellType::Empty;
        record.data.clear();
      }
    }
  }

  /// A copy of the rich grid that shares no records with it.
  GardenGrid Rich() const { return GardenGrid::FromJson(rich.ToJson()).value(); }

  // Expects the garden to be closed, since the stored entry is read when it is shown.
  void Open(const GardenGrid& grid) {
    GardenStore::SetEntry(0, grid.ToJson());
    garden->Show();
    RunSeconds(2);
  }

  int CountPoints() const {
    return static_cast<int>(
        std::ranges::count_if(garden->pois, [](const Ref<GardenPOI>& poi) { return !!poi; }));
  }

  GardenGrid rich;
};

Vec2Int FirstOf(const GardenGrid& grid, CellType cellType) {
  for (const Vec2Int& cell : CellsOf({0, 0}, grid.GridMax())) {
    if (grid.GetCell(cell)->cellType == cellType) {
      return cell;
    }
  }
  // Reports the missing kind but still returns a valid cell, so the caller goes on and the test is
  // marked as failed.
  ADD_FAILURE() << "no cell of the kind " << static_cast<int>(cellType);
  return {0, 0};
}

/// Whether some key "UnreadableGardenGrid0.N" holds the text.
bool IsKeptAside(const std::string& text) {
  // The search ends at the first number without a key, so it relies on copies being numbered from
  // 0 without gaps.
  for (int copy = 0; Preferences::Has("UnreadableGardenGrid0." + ToText(copy)); ++copy) {
    if (Preferences::GetString("UnreadableGardenGrid0." + ToText(copy)) == text) {
      return true;
    }
  }
  return false;
}

TEST_F(DamagedCell, CostsThePointOnItAtMostAndTheSaveIsKeptAside) {
  // The undamaged grid is opened first to get the number of points and the camera position that
  // each damaged one is measured against.
  Open(Rich());
  const int points = CountPoints();
  const Vec3 camera = garden->grid.cameraPos;
  garden->Owner()->SetActive(false);

  // One way to spoil the first cell of a kind, with the number of points that may vanish for it.
  struct Damage {
    CellType kind;
    int pointsLost;
    std::function<void(CellData&)> spoil;
  };
  const Damage damages[] = {
      {CellType::BuriedTreasure, 1, [](CellData& cell) { cell.cellType = static_cast<CellType>(77); }},
      {CellType::PortalGem, 0, [](CellData& cell) { cell.data = R"({"gemType":[)"; }},
      {CellType::Shrub, 0, [](CellData& cell) { cell.data = R"({"shrubType":77})"; }},
      {CellType::Portal, 0, [](CellData& cell) { cell.data = R"({"collectedGems":[9]})"; }},
      // Its owner, of two by two cells, no longer has all of its footprint, and stands empty with it.
      {CellType::MultiCell, 4, [](CellData& cell) { cell.data = "{"; }},
  };
  for (const Damage& damage : damages) {
    // A fresh copy for each case, so that damage does not add up.
    GardenGrid grid = Rich();
    const Vec2Int cell = FirstOf(grid, damage.kind);
    damage.spoil(*grid.GetCell(cell));
    SCOPED_TRACE(grid.GetCell(cell)->data + " of the kind " +
                 ToText(static_cast<int>(grid.GetCell(cell)->cellType)));

    Open(grid);
    EXPECT_EQ(CountPoints(), points - damage.pointsLost);
    EXPECT_EQ(garden->brewlets.size(), 1);
    EXPECT_EQ(garden->grid.cameraPos, camera);
    EXPECT_TRUE(garden->portalPOI);
    garden->Owner()->SetActive(false);
    // Compares with the exact text that was stored, so the copy must be the grid as it was before
    // any repair.
    EXPECT_TRUE(IsKeptAside(grid.ToJson()));
  }
}

TEST_F(DamagedCell, AGridDamagedSinceTheBackupWasWrittenIsTakenWholeFromTheBackup) {
  GardenGrid repaired = Rich();
  const Vec2Int portal = FirstOf(repaired, CellType::Portal);
  repaired.GetCell(portal)->data =
      R"({"isAccessible":true,"hasFocused":true,"purchased":true,"collectedGems":[1]})";
  // Puts the preferences into the temporary folder, so that flushing writes a file the test can
  // edit.
  Preferences::Open(folder.Path());
  GardenStore::SetEntry(0, repaired.ToJson());
  ASSERT_TRUE(Preferences::Flush());
  // The second flush has a change to write, so the file is replaced once more and the backup left
  // behind also holds the repaired grid.
  Preferences::SetInt("version", 2);
  ASSERT_TRUE(Preferences::Flush());
  // Read in part, the portal would stand broken.
  GardenGrid damaged = GardenGrid::FromJson(repaired.ToJson()).value();
  // "purchased" is text instead of a boolean while the rest is sound. Reading the record in part
  // would lose just that member, so a purchased portal at the end shows that the backup was used.
  damaged.GetCell(portal)->data =
      R"({"isAccessible":true,"hasFocused":true,"purchased":"yes","collectedGems":[1]})";
  const std::string path = folder / "preferences.json";
  // The file is edited directly and not through Preferences, which leaves the backup as it was.
  Json file = Json::Parse(Files::Read(path).value()).value();
  file.Set("PlayerData:gardenGrid", damaged.ToJson());
  ASSERT_TRUE(Files::Write(path, file.Dump()));

  // Opening again reads the edited file in place of the values in memory.
  Preferences::Open(folder.Path());
  garden->Show();
  RunSeconds(2);
  ASSERT_TRUE(garden->portalPOI);
  EXPECT_TRUE(garden->portalPOI->data.purchased);
  EXPECT_THAT(garden->portalPOI->data.collectedGems, testing::ElementsAre(PortalGems::Green));
  EXPECT_TRUE(IsKeptAside(damaged.ToJson()));
}

/// A cell of the kind whose record is the text.
CellData CellOf(CellType kind, std::string data) {
  CellData cell;
  cell.cellType = kind;
  cell.data = std::move(data);
  return cell;
}

TEST(PointRecord, ADamagedMemberOrItemCostsThatAloneAtAnyDepth) {
  const CellData building = CellOf(
      CellType::Building,
      R"({"buildingType":2,"constructed":true,"purchased":true,"brewletsInBuilding":[)"
      R"({"isFilled":true,"brewletId":4,"enteredTick":"5","state":1},{"brewletId":6,"slotIdx":1,"state":9}]})");
  // Each fault stays where it is: "enteredTick" written as text falls back to 0 while its
  // neighbours in the item are kept, and the unknown state 9 of the second item becomes None while
  // its slotIdx stays 1.
  const BuildingData built = SalvageJsonText<BuildingData>(building.data).record;
  EXPECT_EQ(built.buildingType, BuildingType::candyFactory);
  EXPECT_TRUE(built.constructed && built.purchased);
  ASSERT_EQ(built.brewletsInBuilding.size(), 2);
  EXPECT_EQ(built.brewletsInBuilding[0].brewletId, 4);
  EXPECT_EQ(built.brewletsInBuilding[0].enteredTick, 0);
  EXPECT_EQ(built.brewletsInBuilding[0].state, ProcessState::Processing);
  EXPECT_EQ(built.brewletsInBuilding[1].slotIdx, 1);
  EXPECT_EQ(built.brewletsInBuilding[1].state, ProcessState::None);

  const CellData portal =
      CellOf(CellType::Portal, R"({"isAccessible":true,"purchased":true,"collectedGems":[0,7,1,2]})");
  const GardenPortal::GardenPortalData open =
      SalvageJsonText<GardenPortal::GardenPortalData>(portal.data).record;
  // The unknown gem 7 is dropped from [0, 7, 1, 2], and the remaining three make the full set.
  EXPECT_TRUE(open.purchased && open.HasAllGems());

  const CellData tree =
      CellOf(CellType::ManaTree, R"({"state":9,"treeLevel":2,"startProcessTick":100,"endProcessTick":200})");
  const GardenManaTree::ManaTreeData grown = SalvageJsonText<GardenManaTree::ManaTreeData>(tree.data).record;
  // The unreadable state 9 does not take the level and the ticks with it.
  EXPECT_EQ(grown.treeLevel, 2);
  EXPECT_EQ(grown.endProcessTick, 200);

  for (const CellData* cell : {&building, &portal, &tree}) {
    EXPECT_EQ(RecordStateOf(*cell), RecordState::InPart) << cell->data;
  }
  // Absent members do not count as damage, so this short record is whole. An array in place of an
  // object holds nothing that could be kept.
  EXPECT_EQ(RecordStateOf(CellOf(CellType::Portal, R"({"purchased":true})")), RecordState::Whole);
  EXPECT_EQ(RecordStateOf(CellOf(CellType::Portal, "[1]")), RecordState::Unsound);
}

/// The list with the item at `index` changed, or left out where `change` gives nothing.
Json WithItem(const Json& list, size_t index, const std::function<std::optional<Json>(Json)>& change) {
  Json changed = Json::MakeArray();
  for (size_t i = 0; i < list.Items().size(); ++i) {
    // An empty result skips the item, so the ones after it move up by one index. An index past the
    // end changes nothing.
    if (std::optional<Json> item = i == index ? change(list.At(i)) : list.At(i)) {
      changed.Push(std::move(*item));
    }
  }
  return changed;
}

/// The grid with the cell at that place in the columns changed.
Json WithCell(Json grid, Vec2Int place, const std::function<std::optional<Json>(Json)>& change) {
  // The grid is a list of columns, each with its own list of cells: x picks the column and y the
  // cell in it. The grid is taken by value, so the caller's copy stays whole for the next case.
  grid.Set("grid", WithItem(grid["grid"], place.x, [&](Json column) {
             column.Set("column", WithItem(column["column"], place.y, change));
             return column;
           }));
  return grid;
}

Json WithMember(Json record, std::string_view name, Json value) {
  record.Set(name, std::move(value));
  return record;
}

TEST_F(DamagedCell, AGridOutOfShapeIsRebuiltFromEveryCellThatCanBeRead) {
  // The layout is what a cell falls back to when its own record is lost, so the expected kinds
  // below depend on it.
  const GardenGrid layout = GardenStore::Layout(0).value();
  const Json whole = Json::Parse(rich.ToJson()).value();
  // A cleared cell in the middle of a column, where the layout has a shrub.
  const std::vector<Vec2Int> middle = CellsOf({0, 1}, {3, rich.height - 2});
  // Needs a match, as the result is dereferenced unchecked; the fixture provides one by clearing
  // single shrubs in these columns. Because the saved kind is Empty and the layout's is Shrub, the
  // outcome shows which of the two a cell was taken from.
  const Vec2Int hurt = *std::ranges::find_if(middle, [&](Vec2Int cell) {
    return rich.GetCell(cell)->cellType == CellType::Empty &&
           layout.GetCell(cell)->cellType == CellType::Shrub;
  });
  const Vec2Int last = {hurt.x, rich.height - 1};

  // A damaged grid as text, with the one place where the result may differ from an undamaged run
  // and the kind expected there.
  struct Damage {
    const char* what;
    std::string grid;
    Vec2Int place;
    CellType expected;
  };
  const Json wrongPosition = Json::Parse(R"({"x":0,"y":0})").value();
  const Damage damages[] = {
      {"a position that names another cell",
       WithCell(whole, hurt, [&](Json cell) { return WithMember(cell, "gridPosition", wrongPosition); })
           .Dump(),
       hurt, CellType::Empty},
      {"a cell lost from the middle of a column",
       WithCell(whole, hurt, [](Json) { return std::nullopt; }).Dump(), hurt, CellType::Shrub},
      {"a cell that is no record", WithCell(whole, hurt, [](Json) { return Json(5); }).Dump(), hurt,
       CellType::Shrub},
      {"a kind written as text",
       WithCell(whole, hurt,
                [&](Json cell) {
                  // The data is that of the layout's shrub, yet with an unreadable kind the cell
                  // is expected to be Empty: the record does not decide the kind.
                  return WithMember(WithMember(cell, "cellType", "1"), "data", layout.GetCell(hurt)->data);
                })
           .Dump(),
       hurt, CellType::Empty},
      {"a number that JSON has not",
       ReplaceAll(
           WithCell(whole, hurt, [](Json cell) { return WithMember(cell, "savedProgress", "?"); }).Dump(),
           R"("?")", "NaN"),
       hurt, CellType::Empty},
      {"a column short of its last cell, and sizes that do not match",
       WithMember(
           WithMember(WithCell(whole, last, [](Json) { return std::nullopt; }), "width", rich.width + 1),
           "height", 2)
           .Dump(),
       last, layout.GetCell(last)->cellType},
      {"a placed Brewlet's tier written as text",
       WithMember(
           whole, "brewlets",
           WithItem(whole["brewlets"], 0, [](Json brewlet) { return WithMember(brewlet, "tier", "0"); }))
           .Dump(),
       hurt, CellType::Empty},
  };
  // What the points write of themselves on the way out, undamaged.
  Open(Rich());
  const Vec3 camera = garden->grid.cameraPos;
  garden->Owner()->SetActive(false);
  // Read after closing, because points may write their records anew and the kinds are compared
  // with that state.
  const GardenGrid undamaged = GardenStore::Peek(0).value();

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Also removes the copy kept aside by the previous case, so each case finds its own under
    // number 0.
    Preferences::Clear();
    GardenStore::SetEntry(0, damage.grid);
    garden->Show();
    RunSeconds(1);
    EXPECT_EQ(garden->brewlets.size(), 1);
    EXPECT_EQ(garden->grid.cameraPos, camera);
    garden->Owner()->SetActive(false);

    const GardenGrid stored = GardenStore::Peek(0).value();
    // An ASSERT, since the loop below reads cells of the stored grid at positions taken from the
    // rich one.
    ASSERT_EQ(stored.GridMax(), rich.GridMax());
    for (const Vec2Int& cell : CellsOf({0, 0}, rich.GridMax())) {
      SCOPED_TRACE(Format("the cell at ({0}, {1})", cell.x, cell.y));
      const CellData& read = *stored.GetCell(cell);
      ASSERT_EQ(read.gridPosition, cell);
      // Damage may show at its own place alone; every other cell must have the same kind as after
      // an undamaged run.
      ASSERT_EQ(read.cellType, cell == damage.place ? damage.expected : undamaged.GetCell(cell)->cellType);
    }
    EXPECT_EQ(Preferences::GetString("UnreadableGardenGrid0.0"), damage.grid);
  }
}

TEST_F(DamagedCell, ARecordThatCannotBeReadIsReplacedOnceItsPointChanges) {
  GardenGrid grid = Rich();
  const Vec2Int portal = FirstOf(grid, CellType::Portal);
  // The text breaks off inside the list, so not even a part of the portal's record can be read.
  grid.GetCell(portal)->data = R"({"collectedGems":[)";
  Open(grid);
  // Completing a gem's point changes the portal, which gives it a reason to write a new record
  // over the unreadable one. One gem in the saved list shows that the new record starts from empty
  // and includes this change.
  garden->GetGardenPOI(FirstOf(grid, CellType::PortalGem))->SkipToExecuteComplete();
  RunSeconds(1);
  garden->Owner()->SetActive(false);
  const std::string saved = GardenStore::Peek(0).value().GetCell(portal)->data;
  const auto portalData = FromJsonText<GardenPortal::GardenPortalData>(saved);
  ASSERT_TRUE(portalData) << saved;
  EXPECT_EQ(portalData->collectedGems.size(), 1);
}

}  // namespace
