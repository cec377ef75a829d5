/*
 * Takes content that keeps the rules, breaks it in several places in memory and on disk, and runs
 * the rule functions over it. They share one list of problems, which must hold a line about each
 * break.
 */
#include "app/content_rules/content_rules.h"

#include "app/game_types.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/flow/level.h"
#include "level/wand/wand_animation.h"
#include "support/scene_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

using ContentRulesTest = SceneTest;

// That the real content keeps the rules is tested through --check-content. Here it is spoilt.
TEST_F(ContentRulesTest, ReportWhatWouldStopTheGameLater) {
  RegisterGameTypes();
  WriteContent("templates/Stiff.json", R"({"components": {"PrizeBody": {}}})");
  LevelAssets::Instance()->ingredientLootTable.clear();
  // Levels are indexed from 0 but named from 1, so this break is reported for Level01.json and the
  // next for Level02.json.
  LevelAssets::GetLevel(0)->ingredientGroups.back().ingredientsToAddCount = 9;
  LevelAssets::GetLevel(1)->wandAnimation->ingredientMoves.clear();
  MeshAssets::Instance()->shrubs.clear();
  // Index 1 is the second level of the Bun, so the first is left without its twin.
  std::erase(MeshAssets::Instance()->prizeBodyTypes, MeshAssets::GetPrizeBody("Bun", 1));

  Problems problems;
  for (const auto rule : {CheckNames, CheckAnimatorStates, CheckLevels, CheckIngredients, CheckBodies}) {
    rule(problems);
  }
  for (const char* expected : {
           "Stiff.json: PrizeBody plays the state \"Fishing\"",
           "Milk.json: it is locked, and no shelf",
           "Level01.json: too few ingredients",
           "Level01.json: the bestiary knows no recipe",
           "Level02.json: WandAnimation has no way-point WavePosition",
           "shrubs has no record for Tree_03",
           "Bun.json: it has no \"_Level2\" twin",
       }) {
    EXPECT_THAT(problems.Lines(), Contains(HasSubstr(expected)));
  }
}

}  // namespace
