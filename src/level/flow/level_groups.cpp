/*
 * Runs the cycle of an ingredient group. A shelf moves in, EndedIngredient takes over once
 * something is in the pot, the wand stirs, and EndedStir either asks for more or sends the shelf
 * away. When it has left, the counters advance and, after an interstitial, the next group's shelf
 * or the wands follow. Each stage starts the next through a callback tied by WhileAlive to the
 * level, so the order lives in these callbacks and a stage that drops its callback would halt the
 * brew.
 */
#include "engine/core/lists.h"
#include "engine/physics/rigid_body.h"
#include "foundation/camera/camera_positions.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/flow/magic_manual.h"
#include "level/flow/rock_manual.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/ingredients/ingredient_base.h"
#include "level/liquid/bubble_object.h"
#include "level/liquid/liquid.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wand_animation.h"
#include "shell/game/game_manager.h"
#include "shell/screens/ui_add_more_ingredients.h"

namespace {

constexpr float kCameraGlideSeconds = 0.5f;
/// How far the shelf draws back for a station that needs the table.
constexpr float kShelfRetreat = 5;

}  // namespace

void Level::CreateIngredientGroup(int pageIdx) {
  const Ref<SceneObject> start = ingredientAnimation->Anchor(IngredientPosition::StartPosition);
  groupedIngredients = Instantiate(LevelAssets::Instance()->groupedIngredientsPrefab, start->Position(),
                                   start->Rotation(), Owner());
  // Later moves go through the rigid body, so it is given the start position as well as the
  // object.
  groupedIngredients->rb->SetPosition(start->Position());
  if (isBrewletMergeLevel) {
    groupedIngredients->SetupBrewletMerge(0);
  } else {
    // The index must name a group here; StartNextGroup checks that before it builds another shelf.
    // A merge level does not read the groups for its shelf.
    groupedIngredients->Setup(*ingredientGroups.at(currentIngredientGroupIdx).id.IngredientGroup(), pageIdx);
  }
}

void Level::OpenShelf() {
  // The group starts only when the shelf has reached the table.
  MoveInIngredientGroup(WhileAlive([this] { groupedIngredients->StartGroup(); }));
}

void Level::MoveInIngredientGroup(Action action) {
  ingredientAnimation->Move(groupedIngredients->rb, IngredientPosition::TablePosition, std::move(action));
}

void Level::MoveOutIngredientGroup(Action action) {
  IngameDisplay()->RemoveLocks();
  // Measured from where the shelf stands now, not from the table anchor.
  const Vec3 behind = groupedIngredients->Owner()->Position() - kForward * kShelfRetreat;
  ingredientAnimation->Move(groupedIngredients->rb, IngredientPosition::TablePosition, behind,
                            std::move(action));
}

void Level::EndedIngredient(Ref<IngredientBase> ingredient) {
  using Type = IngredientPrizeContribution::ContributionType;
  const Type type = ingredient->prizeContribution.contributionType;
  // Passed by value through the stir's callbacks in place of the ingredient. A body contribution
  // leaves both flags false and so starts no bubbles.
  const StirredIngredient stirred{type == Type::Color, type == Type::Feature, ingredient->bubbleEffect};

  IngameDisplay()->SetInstructionText("Mix!");
  if (isBrewletMergeLevel) {
    addedBrewletIds.push_back(ingredient->brewletIdx);
  }
  addedIngredients.push_back(ingredient->Name());

  wand->Owner()->SetActive(true);
  wand->rb->SetPosition(wandAnimation->Anchor(WandPosition::StartPosition)->Position());
  const Ref<SceneObject> inPot = wandAnimation->Anchor(WandPosition::CauldronPosition);
  // The anchor is set to the liquid's height before the move that aims at it; its x and z stay as
  // authored.
  inPot->SetPosition({inPot->Position().x, liquid->Owner()->Position().y, inPot->Position().z});
  CameraPositions::LerpPosition(CameraPositions::CameraPosition::Mixing, kCameraGlideSeconds);
  wandAnimation->Move(wand->rb, WandPosition::CauldronPosition,
                      WhileAlive([this, stirred] { StartStir(stirred); }));
}

void Level::StartStir(const StirredIngredient& ingredient) {
  SetLevelStep(LevelSteps::Stir);
  IngameDisplay()->ShowIngredientProgressBar();
  wand->StartStir(WhileAlive([this, ingredient] { EndedStir(ingredient); }));
}

void Level::EndedStir(const StirredIngredient& ingredient) {
  CameraPositions::LerpPosition(TableView(), kCameraGlideSeconds);
  // Depending on the flag, the event is sent here for each stir or in ShelfHasLeft for each group.
  // A group of two stirs sends two events in the first case and one in the second.
  if (!GameManager::miniLevelEventsForGroups) {
    GameManager::Instance()->MiniLevelCompleted();
  }
  IngameDisplay()->HideIngredientProgressBar();
  liquid->MixBase();

  ++currentIngredientIdx;
  const IngredientGroupData* group = CurrentIngredientGroup();
  // With a count of 2, the first stir gives 1 < 2 and asks for more, and the second ends the
  // group. Without a group the limit is 1, so a single stir is enough.
  if (currentIngredientIdx < (group ? group->ingredientsToAddCount : 1)) {
    AskForMore(ingredient);
  } else {
    GoToNextPageAndIngredientGroup(ingredient);
  }

  // Follows the branch above so that bubbles it has just created are coloured too, and follows
  // MixBase so that the colour includes this stir.
  for (const Ref<BubbleObject>& bubbles : {currentBubbleObjectColor, currentBubbleObjectFeature}) {
    if (bubbles) {
      bubbles->SetColours(liquid->GetCurrentColor());
    }
  }
}

void Level::AskForMore(const StirredIngredient& ingredient) {
  groupedIngredients->StartGroup();
  // Serves both for declining and for agreeing when the shelf has nothing left to pick.
  const Action endGroup = WhileAlive([this, ingredient] { GoToNextPageAndIngredientGroup(ingredient); });
  // Agreeing to add more from a shelf that has no more would leave no way on.
  const Action goOn = WhileAlive([this, endGroup] {
    if (!groupedIngredients->HasAnythingToPick()) {
      endGroup();
    }
  });
  UI_AddMoreIngredients::AskIfMoreIngredients(goOn, endGroup);
}

// The ingredient is the last one stirred in the group, so only that one can start bubbles. An
// effect that already exists for a colour or a feature is kept by later groups.
void Level::GoToNextPageAndIngredientGroup(const StirredIngredient& ingredient) {
  magicManual->TurnPage();
  EndedIngredientGroup();
  if (rockManual) {
    rockManual->NextStep();
  }
  // Leaves only after the page, the shelf and the rock manual have been moved on, so a missing
  // effect does not hold up the brew.
  if (!ingredient.bubbleEffect) {
    return;
  }
  if (ingredient.isColor && !currentBubbleObjectColor) {
    currentBubbleObjectColor = Instantiate(ingredient.bubbleEffect, liquid->Owner());
  }
  if (ingredient.isFeature && !currentBubbleObjectFeature) {
    currentBubbleObjectFeature = Instantiate(ingredient.bubbleEffect, liquid->Owner());
  }
}

void Level::EndedIngredientGroup() {
  IngameDisplay()->RemoveLocks();
  // A shelf reopened for the question would still take picks and ease back to the table as it leaves.
  groupedIngredients->SetEnabled(false);
  ingredientAnimation->Move(groupedIngredients->rb, IngredientPosition::ExitPosition,
                            WhileAlive([this] { ShelfHasLeft(); }));
}

void Level::ShelfHasLeft() {
  Destroy(groupedIngredients->Owner());
  if (GameManager::miniLevelEventsForGroups) {
    GameManager::Instance()->MiniLevelCompleted();
  }
  // Advanced before the interstitial, so that StartNextGroup sees the new index. With two groups
  // it goes from 0 to 1 and then to 2, where CurrentIngredientGroup is null and the wands are
  // offered.
  ++currentIngredientGroupIdx;
  currentIngredientIdx = 0;
  GameManager::Instance()->ShowInterstitial("MidLevel_Interstitial",
                                            WhileAlive([this] { StartNextGroup(); }));
}

void Level::StartNextGroup() {
  if (!CurrentIngredientGroup()) {
    OfferWands();
    return;
  }
  ingredientGroupPageIdx = 0;
  CreateIngredientGroup(0);
  SetLevelStep(LevelSteps::Ingredient);
  OpenShelf();
}
