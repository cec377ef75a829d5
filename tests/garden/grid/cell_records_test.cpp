#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_test.h"
#include "garden/grid/garden_store.h"

namespace {

/// The first world as a player leaves it: cleared in part, with a Brewlet placed and the camera moved.
class DamagedCell : public GardenTest {
 protected:
  DamagedCell() : rich(GardenStore::Layout(0).value()) {
    Drop({0, 0});
    garden->Owner()->SetActive(false);
    rich.brewlets = GardenStore::Peek(0).value().brewlets;
    rich.hasCameraPos = true;
    rich.cameraPos = Vec3(6, 0, 8);
    for (const Vec2Int& cell : CellsOf({0, 0}, {3, rich.height})) {
      CellData& record = *rich.GetCell(cell);
      if (record.cellType == CellType::Shrub && record.size == Vec2Int(1)) {
        record.cellType = CellType::Empty;
        record.data.clear();
      }
    }
  }

  /// A copy of the rich grid that shares no records with it.
  GardenGrid Rich() const { return GardenGrid::FromJson(rich.ToJson()).value(); }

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
  ADD_FAILURE() << "no cell of the kind " << static_cast<int>(cellType);
  return {0, 0};
}

TEST_F(DamagedCell, CostsThePointOnItAloneAndIsSavedAgainAsItWas) {
  Open(Rich());
  const int points = CountPoints();
  const Vec3 camera = garden->grid.cameraPos;
  garden->Owner()->SetActive(false);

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
    GardenGrid grid = Rich();
    const Vec2Int cell = FirstOf(grid, damage.kind);
    damage.spoil(*grid.GetCell(cell));
    const CellData spoiled = *grid.GetCell(cell);
    SCOPED_TRACE(spoiled.data + " of the kind " + ToText(static_cast<int>(spoiled.cellType)));

    Open(grid);
    EXPECT_EQ(CountPoints(), points - damage.pointsLost);
    EXPECT_EQ(garden->brewlets.size(), 1);
    EXPECT_EQ(garden->grid.cameraPos, camera);
    EXPECT_TRUE(garden->portalPOI);
    garden->Owner()->SetActive(false);

    const CellData saved = *GardenStore::Peek(0).value().GetCell(cell);
    EXPECT_EQ(saved.cellType, spoiled.cellType);
    EXPECT_EQ(saved.data, spoiled.data);
  }
  EXPECT_FALSE(Preferences::Has("UnreadableGardenGrid0.0"));
}

TEST_F(DamagedCell, ARecordThatCannotBeReadIsReplacedOnceItsPointChanges) {
  GardenGrid grid = Rich();
  const Vec2Int portal = FirstOf(grid, CellType::Portal);
  grid.GetCell(portal)->data = R"({"collectedGems":[)";
  Open(grid);
  garden->GetGardenPOI(FirstOf(grid, CellType::PortalGem))->SkipToExecuteComplete();
  RunSeconds(1);
  garden->Owner()->SetActive(false);
  const std::string saved = GardenStore::Peek(0).value().GetCell(portal)->data;
  const auto portalData = FromJsonText<GardenPortal::GardenPortalData>(saved);
  ASSERT_TRUE(portalData) << saved;
  EXPECT_EQ(portalData->collectedGems.size(), 1);
}

}  // namespace
