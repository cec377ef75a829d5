#include "garden/grid/garden_grid.h"

#include <gtest/gtest.h>

#include "garden/grid/garden_clock.h"

namespace {

GardenGrid EmptyGrid() {
  GardenGrid grid;
  grid.InitGrid();
  return grid;
}

std::string MemberNames(const Json& object) {
  std::string names;
  for (const JsonMember& member : object.Members()) {
    names += member.name + " ";
  }
  return names;
}

TEST(GardenGrid, TheSavedTextKeepsItsOrderAndEveryBitOfATick) {
  constexpr int64_t kTick = 639'000'000'000'000'001;
  GardenGrid grid = EmptyGrid();
  grid.lastUpdateTick = kTick;
  grid.GetCell(4, 5)->executeEndTick = kTick + 2;
  grid.GetCell(4, 5)->data = R"({"endTimeTick":639000000000000003})";
  grid.brewlets.push_back(std::make_shared<BrewletData>());

  const std::string text = grid.ToJson();
  const GardenGrid read = GardenGrid::FromJson(text).value();
  EXPECT_EQ(read.lastUpdateTick, kTick);
  EXPECT_EQ(read.GetCell(4, 5)->executeEndTick, kTick + 2);
  EXPECT_EQ(read.ToJson(), text);
  EXPECT_EQ(MemberNames(Json::Parse(text).value()),
            "worldOffset cellSize width height lastUpdateTick grid decorations inventory hasCameraPos "
            "cameraPos cameraOffset brewlets ");
}

TEST(GardenGrid, APointBetweenTwoCellsGoesToTheEvenOne) {
  GardenGrid grid = EmptyGrid();
  grid.worldOffset = {10, 0, 4};
  EXPECT_EQ(grid.GridPosToWorld(1, 2), Vec3(12, 0, 8));
  EXPECT_EQ(grid.WorldToGrid({11, 5, 8}), Vec2Int(0, 2));
  EXPECT_EQ(grid.WorldToGrid({13, 0, 8}), Vec2Int(2, 2));
  EXPECT_EQ(grid.WorldToGrid({15, 0, 8}), Vec2Int(2, 2));
  EXPECT_EQ(grid.GetCell(5, 0), nullptr);
  EXPECT_EQ(grid.GetCell(0, -1), nullptr);
}

TEST(GardenGrid, AGridOfTheWrongShapeCannotBePlayed) {
  const std::pair<const char*, std::function<void(GardenGrid&)>> damages[] = {
      {"too wide", [](GardenGrid& grid) { grid.width = 2'000'000'000; }},
      {"short column", [](GardenGrid& grid) { grid.grid[2].column.pop_back(); }},
      {"no cell size", [](GardenGrid& grid) { grid.cellSize = 0; }},
      {"misplaced cell",
       [](GardenGrid& grid) {
         grid.GetCell(1, 1)->gridPosition = {9, 9};
       }},
  };
  EXPECT_TRUE(EmptyGrid().IsConsistent());
  for (const auto& [name, damage] : damages) {
    GardenGrid grid = EmptyGrid();
    damage(grid);
    EXPECT_FALSE(grid.IsConsistent()) << name;
  }
}

// Such a cell costs the point on it alone, so the grid's shape is still sound.
TEST(GardenGrid, AFootprintThatIsNotWholeIsToldCellByCell) {
  const auto makeShrub = [](GardenGrid& grid, Vec2Int size) {
    grid.GetCell(1, 1)->cellType = CellType::Shrub;
    grid.GetCell(1, 1)->size = size;
  };
  const std::pair<const char*, std::function<void(GardenGrid&)>> damages[] = {
      {"ownerless cell", [](GardenGrid& grid) { grid.GetCell(1, 1)->cellType = CellType::MultiCell; }},
      {"missing secondary",
       [&](GardenGrid& grid) {
         makeShrub(grid, {2, 1});
       }},
      {"over the edge",
       [&](GardenGrid& grid) {
         makeShrub(grid, {2'000'000'000, 1});
       }},
      {"no size",
       [&](GardenGrid& grid) {
         makeShrub(grid, {0, -1});
       }},
  };
  GardenGrid whole = EmptyGrid();
  makeShrub(whole, {1, 1});
  EXPECT_TRUE(whole.IsWhole({1, 1}));
  for (const auto& [name, damage] : damages) {
    GardenGrid grid = EmptyGrid();
    damage(grid);
    EXPECT_TRUE(grid.IsConsistent()) << name;
    EXPECT_FALSE(grid.IsWhole({1, 1})) << name;
    EXPECT_TRUE(grid.IsWhole({0, 0})) << name;
  }
}

TEST(GardenClock, SecondsBecomeWholeMillisecondsAwayFromZero) {
  EXPECT_EQ(GardenClock::After(1'000'000, 0.0025), 1'030'000);
  EXPECT_EQ(GardenClock::After(1'000'000, -0.0025), 970'000);
}

}  // namespace
