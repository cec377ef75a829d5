/*
 * Checks how brewlets find paths, choose work and carry it out on a small grid. The first tests
 * question the path finder and the garden directly, with shrubs placed as obstacles or as targets.
 * The later ones drop brewlets in and advance simulated time, so they place work, run, and then
 * read state, position and reward.
 */
#include "garden/garden_test.h"
#include "garden/grid/garden_grid_path_finding.h"

namespace {

using Cells = std::vector<Vec2Int>;
using WorkChoice = GardenTest;

Cells PathBetween(Vec2Int from, Vec2Int to) {
  Cells path;
  const bool isFound = GardenGridPathFinding::GetPath(from, to, path);
  // The flag must agree with the path, so an empty result means unreachable; a path to its own
  // start still holds one cell.
  EXPECT_EQ(isFound, !path.empty());
  return path;
}

TEST_F(WorkChoice, PathsGoDiagonallyFirstAndAroundWhatIsInTheWay) {
  EXPECT_EQ(PathBetween({0, 0}, {0, 0}), (Cells{{0, 0}}));
  EXPECT_EQ(PathBetween({0, 0}, {2, 2}), (Cells{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(PathBetween({0, 0}, {3, 1}), (Cells{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(PathBetween({0, 0}, {4, 5}), (Cells{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 5}}));
  // No path leads to x = 5, although y = 5 was reached above.
  EXPECT_EQ(PathBetween({0, 0}, {5, 0}), Cells{});

  // The wall spans x = 1 to 3, so the way round goes through column 4. A shrub's own cell may
  // still end a path.
  for (const int x : {1, 2, 3}) {
    AddShrub({x, 2});
  }
  EXPECT_EQ(PathBetween({2, 0}, {2, 5}), (Cells{{2, 0}, {3, 1}, {4, 2}, {3, 3}, {2, 4}, {2, 5}}));
  EXPECT_EQ(PathBetween({2, 0}, {2, 2}), (Cells{{2, 0}, {2, 1}, {2, 2}}));
}

TEST_F(WorkChoice, WalkingCutsCornersButWorkNeedsAnEdge) {
  AddShrub({1, 0});
  AddShrub({0, 1});
  EXPECT_EQ(PathBetween({0, 0}, {1, 1}), (Cells{{0, 0}, {1, 1}}));

  AddShrub({1, 1});
  // {1, 1} touches {0, 0} only at a corner, so it is not listed.
  EXPECT_EQ(GardenGridPathFinding::GetAccessablePositions({0, 0}), (Cells{{0, 1}, {1, 0}}));
  EXPECT_EQ(GardenGridPathFinding::GetAccessablePositions({1, 1}), Cells{});
  EXPECT_EQ(PathBetween({0, 0}, {4, 4}), Cells{});
}

TEST_F(WorkChoice, PriorityComesBeforeDistanceAndScanOrderBreaksTies) {
  const auto choice = [this] { return garden->GetAvailablePOI({2, 2})->Cell(); };
  AddShrub({3, 2}, 10, ShrubType::Rock_01);
  AddShrub({2, 3}, 10, ShrubType::Rock_02);
  EXPECT_EQ(choice(), Vec2Int(2, 3));
  AddShrub({4, 5});
  EXPECT_EQ(choice(), Vec2Int(4, 5));
  // From x = 2.3, {3, 2} is 0.7 away and {2, 3} about 1.04; the shrub that won on priority is
  // passed over.
  EXPECT_EQ(garden->GetAvailablePOINoPrio({2, 2}, {2.3f, 2})->Cell(), Vec2Int(3, 2));
  garden->AddBuriedTreasurePOI({0, 5});
  EXPECT_EQ(choice(), Vec2Int(0, 5));
  garden->AddBuriedTreasurePOI({0, 0});
  EXPECT_EQ(garden->GetClosestEmpty({0, 0}), Vec2Int(0, 1));
}

TEST_F(WorkChoice, ABrewletWalksACellASecondAndStopsShortOfItsWork) {
  AddShrub({4, 0});
  const Ref<GardenBrewlet> brewlet = Drop({0, 0});
  // Covering 3.25 cells at one cell a second takes 3.25 seconds, which falls between the checks at
  // 3.15 and 3.35.
  RunSeconds(3.15);
  EXPECT_EQ(brewlet->State(), BrewletState::WalkingToPOI);
  RunSeconds(0.2);
  EXPECT_EQ(brewlet->State(), BrewletState::ExecutingPOI);
  EXPECT_EQ(brewlet->brewletData->position, Vec2Int(3, 0));
  EXPECT_NEAR(garden->grid.WorldToGridFloat(brewlet->Owner()->Position()).x, 3.25f, 0.05f);
}

TEST_F(WorkChoice, WithNoWorkABrewletStaysIdleOnTheGroundAndCanBeSent) {
  const Ref<GardenBrewlet> brewlet = Drop({2, 2});
  // A chest on its own cell makes it step aside, and then dig.
  garden->AddBuriedTreasurePOI({2, 2});
  RunUntil(brewlet, BrewletState::ExecutingPOI);
  RunUntil(brewlet, BrewletState::Idle);
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames();
    ASSERT_EQ(brewlet->State(), BrewletState::Idle);
  }
  EXPECT_FLOAT_EQ(brewlet->Owner()->Position().y, brewlet->zeroY);
  EXPECT_EQ(garden->GetBrewletForTapCommand(AddShrub({4, 4})), brewlet);
}

TEST_F(WorkChoice, ALargeShrubTakesOneWorkerKeepsItsProgressAndPaysOnce) {
  AddShrub({1, 1}, 10, ShrubType::Rock_03_large, {2, 2});
  const Ref<GardenBrewlet> first = Drop({3, 2});
  const Ref<GardenBrewlet> second = Drop({0, 1});
  RunUntil(first, BrewletState::ExecutingPOI);
  RunSeconds(4);
  EXPECT_EQ(second->State(), BrewletState::Idle);

  garden->RemoveBrewlet(first);
  RunUntil(second, BrewletState::ExecutingPOI);
  // The first worker's 4 seconds count: payment falls between 4 + 5.8 = 9.8 and 4 + 6.2 = 10.2
  // seconds of shared work.
  RunSeconds(5.8);
  EXPECT_EQ(PlayerData::Rocks(), 0);
  RunSeconds(0.4);
  EXPECT_EQ(PlayerData::Rocks(), MeshAssets::GetShrubData(ShrubType::Rock_03_large)->rockReward);
  EXPECT_EQ(TypeAt({2, 2}), CellType::Empty);
}

}  // namespace
