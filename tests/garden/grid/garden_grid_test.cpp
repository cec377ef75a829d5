/*
 * Checks the garden's saved grid and the tick arithmetic beneath it. The grid tests start from a
 * freshly initialised grid, change a field or two, and then ask about its JSON text, its mapping
 * between cells and world points, or its soundness. That soundness has two levels: IsConsistent
 * judges the whole grid, IsWhole the footprint at one cell. The clock tests pass plain tick values
 * or offsets from the present to GardenClock, and allow half a second wherever the real clock is
 * read.
 */
#include "garden/grid/garden_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "garden/grid/garden_clock.h"

namespace {

GardenGrid EmptyGrid() {
  GardenGrid grid;
  grid.InitGrid();
  return grid;
}

// Keeps the members in the order the object holds them. A space follows every name, the last one
// included, so an expected string must end in a space too.
std::string MemberNames(const Json& object) {
  std::string names;
  for (const JsonMember& member : object.Members()) {
    names += member.name + " ";
  }
  return names;
}

TEST(GardenGrid, TheSavedTextKeepsItsOrderAndEveryBitOfATick) {
  // Ticks of this size lie far above 2^53, where neighbouring doubles are 128 apart. A reader or
  // writer that went through a double would lose the final 1 and the +2 below.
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
  // Comparing the texts also covers what is not checked field by field, such as the tick nested
  // inside the cell's data string and the one brewlet.
  EXPECT_EQ(read.ToJson(), text);
  EXPECT_EQ(MemberNames(Json::Parse(text).value()),
            "worldOffset cellSize width height lastUpdateTick grid decorations inventory hasCameraPos "
            "cameraPos cameraOffset brewlets ");
}

TEST(GardenGrid, APointBetweenTwoCellsGoesToTheEvenOne) {
  GardenGrid grid = EmptyGrid();
  // With this offset, cell (1, 2) lies at x = 10 + 1 * 2 and z = 4 + 2 * 2, so a cell is 2 units
  // wide.
  grid.worldOffset = {10, 0, 4};
  EXPECT_EQ(grid.GridPosToWorld(1, 2), Vec3(12, 0, 8));
  // Halves round to the even cell: x = 11 is 0.5 cells along and gives 0, 13 is 1.5 and gives 2,
  // 15 is 2.5 and gives 2 again. The height, 5 here, plays no part.
  EXPECT_EQ(grid.WorldToGrid({11, 5, 8}), Vec2Int(0, 2));
  EXPECT_EQ(grid.WorldToGrid({13, 0, 8}), Vec2Int(2, 2));
  EXPECT_EQ(grid.WorldToGrid({15, 0, 8}), Vec2Int(2, 2));
  // The columns run from 0 to 4, so 5 is the first one outside. Callers get null for a cell off
  // the grid and must test for it.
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
         // A cell stores its own position, which has to agree with the place where the grid holds
         // it.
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
  // Changes the owning cell alone. A size of {2, 1} therefore claims (2, 1) without that cell
  // being marked as part of the shrub.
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
  // A footprint of one cell needs no secondary cells, so this shrub is whole as it stands.
  makeShrub(whole, {1, 1});
  EXPECT_TRUE(whole.IsWhole({1, 1}));
  for (const auto& [name, damage] : damages) {
    GardenGrid grid = EmptyGrid();
    damage(grid);
    EXPECT_TRUE(grid.IsConsistent()) << name;
    EXPECT_FALSE(grid.IsWhole({1, 1})) << name;
    // The damage stays local: a cell outside the broken footprint still counts as whole.
    EXPECT_TRUE(grid.IsWhole({0, 0})) << name;
  }
}

TEST(GardenClock, SecondsBecomeWholeMillisecondsAwayFromZero) {
  // 0.0025 s is 2.5 ms, which rounds to 3 ms, and at 10,000 ticks a millisecond that adds 30,000.
  // The negative span rounds to -3 ms in the same way.
  EXPECT_EQ(GardenClock::After(1'000'000, 0.0025), 1'030'000);
  EXPECT_EQ(GardenClock::After(1'000'000, -0.0025), 970'000);
}

// Seconds from now, before and after settling.
struct SpanCase {
  const char* name;
  double start;
  double end;
  double settledStart;
  double settledEnd;
};

TEST(GardenClock, ASettledSpanStartsNoLaterThanNowAndKeepsItsLength) {
  const SpanCase cases[] = {
      {"running", -10, 20, -10, 20},
      {"over", -1000, -900, -1000, -900},
      {"started after now", 3e7, 3e7 + 30, 0, 30},
      {"ended before it started", -10, -20, -10, -10},
      {"ends before it starts, both ahead", 100, 50, 0, 0},
  };
  for (const SpanCase& c : cases) {
    const int64_t now = GardenClock::Now();
    int64_t start = GardenClock::After(now, c.start);
    int64_t end = GardenClock::After(now, c.end);
    // Settle rewrites both ends in place. A start still ahead is pulled back to now and its end
    // moves with it, so 30 s stay 30 s; an end before its start is raised to the start, giving a
    // span of no length.
    GardenClock::Settle(start, end);
    EXPECT_NEAR(GardenClock::SecondsBetween(now, start), c.settledStart, 0.5) << c.name;
    EXPECT_NEAR(GardenClock::SecondsBetween(now, end), c.settledEnd, 0.5) << c.name;
    EXPECT_GE(GardenClock::Progress(start, end, GardenClock::Now()), 0) << c.name;
  }
}

TEST(GardenClock, ACountdownLastsNoLongerThanItsWholeLength) {
  // Seconds from now: the end saved, the whole length, and the end settled.
  const std::array<double, 3> cases[] = {{20, 25, 20}, {3e7, 25, 25}, {-5, 25, -5}, {10, -5, 0}};
  // An end further off than the whole length is cut to that length, and one already past stays
  // where it is. A negative length counts as none, so {10, -5} ends now.
  for (const auto& [saved, whole, settled] : cases) {
    int64_t end = GardenClock::FromNow(saved);
    GardenClock::SettleEnd(end, whole);
    EXPECT_NEAR(GardenClock::SecondsUntil(end), settled, 0.5) << saved << " of " << whole;
  }
}

TEST(GardenClock, ProgressRunsFromNoneAtTheStartAndHasNoEndOfItsOwn) {
  const int64_t start = 1'000'000'000;
  const int64_t end = GardenClock::After(start, 10);
  EXPECT_EQ(GardenClock::Progress(start, end, GardenClock::After(start, -5)), 0);
  EXPECT_FLOAT_EQ(GardenClock::Progress(start, end, GardenClock::After(start, 5)), 0.5f);
  EXPECT_FLOAT_EQ(GardenClock::Progress(start, end, GardenClock::After(start, 15)), 1.5f);
  // A span of no length gives infinity and not the NaN of 0 / 0, so a test for progress of at
  // least 1 finds it finished.
  EXPECT_EQ(GardenClock::Progress(start, start, start), std::numeric_limits<float>::infinity());
}

}  // namespace
