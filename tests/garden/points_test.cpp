/*
 * Runs the garden's points of interest in a live garden: shrubs, plots, eggs, gem rocks, the
 * portal, buildings and chests. Most tests place points and brewlets on chosen cells, let
 * simulated time pass or finish work outright, and then read the cells, the player's stores and
 * the brewlets' states. Reopen closes and reopens the garden where a test depends on what is saved
 * or on what lasts for one opening.
 */
#include "garden/agents/garden_super_creature.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_test.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/hidden_building.h"
#include "level/content/level_assets.h"
#include "level/wand/wand.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/screens/ui_chest_reward.h"

namespace {

using GardenPoints = GardenTest;

TEST_F(GardenPoints, TheSuperCreatureReleasesWorkersAndLeavesNoClearedCellReady) {
  AddPlot({2, 0}, R"({"shrubTypes":[0,0,0,0]})");
  const Ref<GardenBrewlet> worker = Drop({1, 1});
  RunUntil(worker, BrewletState::ExecutingPOI);
  // In range of the plot's left cells only.
  AddShrub({0, 0}, 1000, ShrubType::Rock_01);
  garden->AddSuperCreature({0, 1});
  // The point is held before time runs on, because the worker lets go of it once the creature has
  // cleared it.
  const Ref<GardenPOI> worked = worker->CurrentPOI();
  RunSeconds(3.6);
  ASSERT_TRUE(worked->baseData->isExecuteCompleted);
  EXPECT_EQ(worker->State(), BrewletState::Idle);
  EXPECT_FALSE(worked->baseData->isReadyToExecute);
  // Clearing a cell readies its neighbours, but a cell of the plot that is already cleared must
  // not become ready again. Cell (3, 0), out of the creature's range, is still to be worked and so
  // stays ready.
  EXPECT_FALSE(garden->grid.GetCell(2, 0)->isReadyToExecute);
  EXPECT_TRUE(garden->grid.GetCell(3, 0)->isReadyToExecute);
  // This makes 20.6 seconds in all, by which time the creature has gone.
  RunSeconds(17);
  EXPECT_TRUE(garden->superCreatures.empty());
}

TEST_F(GardenPoints, ClearingAShrubReadiesEveryShrubBesideIt) {
  // This shrub stands alone at first, so the brewlet has no other to choose. The two beside it are
  // added once it is at work.
  const Ref<GardenPOI> worked = AddShrub({1, 0}, 100);
  const Ref<GardenBrewlet> worker = Drop({0, 0});
  RunUntil(worker, BrewletState::ExecutingPOI);
  const Ref<GardenPOI> cleared = AddShrub({1, 1});
  // Readiness is taken away by hand, so that finding it again below can only come from the
  // clearing at (1, 1).
  AddShrub({2, 1})->baseData->isReadyToExecute = false;
  cleared->SkipToExecuteComplete();
  EXPECT_TRUE(garden->grid.GetCell(2, 1)->isReadyToExecute);
  // The one at work too; it stays its worker's.
  EXPECT_TRUE(worked->baseData->isReadyToExecute);
  EXPECT_EQ(worker->State(), BrewletState::ExecutingPOI);
  // Being ready is not enough to be workable: a point that somebody is working on is refused to
  // others although its ready flag is set.
  EXPECT_FALSE(worked->IsWorkable());
}

TEST_F(GardenPoints, TheSuperCreatureDoesNotBiteInAClosedGarden) {
  AddShrub({0, 0});
  const Ref<GardenSuperCreature> creature = garden->AddSuperCreature({0, 1});
  RunSeconds(1);
  // The garden has to close in the middle of an attack, so the test stops here if the creature has
  // not begun one.
  ASSERT_EQ(creature->data.state, GardenSuperCreature::CreatureState::Attacking);
  garden->Owner()->SetActive(false);
  RunSeconds(4);
  EXPECT_EQ(PlayerData::Wood(), 0);
}

TEST_F(GardenPoints, OnlyTheEggLaidInThisOpeningOrASuperCreatureStopsAnEgg) {
  // Tries to lay an egg in a new opening and returns what the cell then holds, which tells whether
  // the egg was accepted.
  const auto layAfterReopening = [this](Vec2Int cell) {
    Reopen();
    RunFrames();
    garden->AddEggPOI(cell);
    return TypeAt(cell);
  };
  garden->AddSuperCreature({0, 0});
  // The creature blocks this egg. It does not outlast the reopening, so the same cell takes one
  // afterwards.
  garden->AddEggPOI({1, 1});
  EXPECT_EQ(TypeAt({1, 1}), CellType::Empty);
  EXPECT_EQ(layAfterReopening({1, 1}), CellType::Egg);

  // Now the egg laid a moment ago blocks a second. After another reopening the second is accepted,
  // and the first still stands beside it.
  garden->AddEggPOI({2, 2});
  EXPECT_EQ(TypeAt({2, 2}), CellType::Empty);
  EXPECT_EQ(layAfterReopening({2, 2}), CellType::Egg);
  EXPECT_EQ(TypeAt({1, 1}), CellType::Egg);
}

TEST_F(GardenPoints, AGemMinedWhileThePortalLiesHiddenIsNotLost) {
  garden->AddPortalGemPOI({0, 5}, PortalGems::Green);
  // The plot covers (1, 1) to (3, 2) and turns into the portal when its last cell is cleared. The
  // gem is mined before that, while there is no portal to receive it.
  const std::string hidden = R"({"hiddenBuildingType":2})";
  garden->AddGardenPOI(garden->GetDefaultBaseData({1, 1}, CellType::HiddenBuilding, {3, 2}, 1, hidden), true);
  At<GardenGemRock>({0, 5})->SkipToExecuteComplete();
  Reopen();
  for (const Ref<GardenPOI>& cell : garden->GetGardenPOI({1, 1})->GetMultiCells()) {
    cell->SkipToExecuteComplete();
  }
  EXPECT_THAT(garden->portalPOI->data.collectedGems, testing::ElementsAre(PortalGems::Green));
  EXPECT_EQ(TypeAt({0, 5}), CellType::Empty);
}

TEST_F(GardenPoints, ThePortalTakesMoreThanItsPriceOrElseThreeVideos) {
  garden->AddPortalPOI({0, 0});
  const Ref<GardenPortal> portal = garden->portalPOI;
  const Fields prices = Fields::Of(*portal);
  PlayerData::SetWood(*prices.Find<int>("woodPrice") + 1);
  PlayerData::SetRocks(*prices.Find<int>("rockPrice") + 1);
  // Wood and rocks exceed their prices by one, but the crystals only equal theirs. That is not
  // enough to buy, so the taps below go to videos instead.
  PlayerData::SetManaCrystals(*prices.Find<int>("crystalPrice"));
  portal->CheckIfUpgradable();
  GrantVideos();
  for (int video = 1; video <= 3; ++video) {
    EXPECT_FALSE(portal->data.purchased);
    portal->TappedPortal();
  }
  EXPECT_TRUE(portal->data.purchased);
  // Had the wood been charged as well, exactly 1 would be left.
  EXPECT_GT(PlayerData::Wood(), 1);

  // It points at a gem rock that is loaded after it, too.
  garden->AddPortalGemPOI({4, 5}, PortalGems::Blue);
  Reopen();
  EXPECT_EQ(UI_Garden::Panel()->targetArrows->targetArrows.size(), 1);
}

TEST_F(GardenPoints, APurchaseThatNobodyCanReachLeavesTheBrewletIdle) {
  const Ref<GardenBrewlet> brewlet = Drop({0, 0});
  // Five shrubs that are not ready fill the whole row at y = 2 and part the brewlet from the
  // building at y = 4.
  for (int x = 0; x < 5; ++x) {
    AddShrub({x, 2})->baseData->isReadyToExecute = false;
  }
  garden->AddBuildingPOI({1, 4}, BuildingType::hammock);
  const Ref<GardenBuilding> building = At<GardenBuilding>({1, 4});
  const MeshAssets::BuildingMesh& price = *MeshAssets::GetBuildingData(BuildingType::hammock);
  PlayerData::SetWood(price.woodCost);
  building->Purchase();
  // Wood alone does not buy it, and the refusal takes nothing: the second purchase succeeds with
  // no wood added, and both stores then end at zero.
  EXPECT_FALSE(building->data.purchased);
  PlayerData::SetRocks(price.rockCost);
  building->Purchase();
  EXPECT_TRUE(building->data.purchased);
  EXPECT_EQ(PlayerData::Wood() + PlayerData::Rocks(), 0);
  EXPECT_EQ(brewlet->State(), BrewletState::Idle);
}

TEST_F(GardenPoints, AChestHoldsCrystalsOnceAllIsWonAndItsPopupLetsTheFloatingAdBack) {
  const auto openChest = [this] {
    garden->AddBuriedTreasurePOI({1, 1});
    At<GardenBuriedTreasure>({1, 1})->SkipToExecuteComplete();
    At<GardenBuriedTreasure>({1, 1})->ClaimReward();
  };
  // Every chest must pay out one of the remaining ingredients, since nothing else brings this loop
  // to its end. The crystals are still at zero afterwards, which shows that no chest paid them
  // early.
  while (PlayerData::LootTableIngredientCountRemaining() > 0) {
    openChest();
  }
  EXPECT_EQ(PlayerData::ManaCrystals(), 0);
  openChest();
  EXPECT_EQ(PlayerData::ManaCrystals(), LevelAssets::Instance()->chestCrystalRewardAmount);

  // The floating ad is switched off by hand, so that finding it on below is the popup's doing.
  ZNTOOL::YuansHTPanel::Instance()->SetHTState(false);
  RunSeconds(1);
  CanvasController::GetPopup<UI_ChestReward>()->MainMenu();
  RunSeconds(1);
  EXPECT_FALSE(garden->IsRunning());
  EXPECT_TRUE(ZNTOOL::YuansHTPanel::Instance()->HTState());
}

TEST_F(GardenPoints, AWandFromAChestIsShownWhereTheFirstPrizeGoes) {
  const Ref<UI_ChestReward> popup = CanvasController::GetPopup<UI_ChestReward>();
  popup->ShowWandReward("MoonWand");
  RunSeconds(1);
  const Ref<SceneObject> firstPivot = popup->Owner()->FindDescendant("Prize/Pivot");
  // Checked with an assertion that ends the test, as Child(0) is read next.
  ASSERT_EQ(firstPivot->ChildCount(), 1);
  EXPECT_TRUE(firstPivot->Child(0)->Get<Wand>());
}

}  // namespace
