/*
 * Sets a level up and answers questions about its progress. Creation makes the level current,
 * gives the liquid its base look and builds the first shelf; the first frame hides the wand,
 * places the camera and fits the liquid to the cauldron; StartLevel then brings the shelf in.
 * Progress is held in two counters, the group index and the number of ingredients stirred in for
 * that group, which the queries here read and the group steps advance.
 */
#include "level/flow/level.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "level/content/ingredient_group.h"
#include "level/content/mesh_assets.h"
#include "level/flow/cauldron.h"
#include "level/flow/level_screens.h"
#include "level/flow/magic_manual.h"
#include "level/flow/rock_manual.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/liquid/liquid.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wand_animation.h"

namespace {

constexpr const char* kLiquidCameras[] = {"CamRT", "CamRTFluid"};
constexpr float kLiquidCameraReach = 20;
constexpr float kStirringRadius = 1.95f;

}  // namespace

Ref<Level> Level::current;

Ref<Level> Level::Current() {
  // The search serves a call made before a level's OnCreate has run, or after the remembered level
  // is gone. With no level in the scene the result is empty.
  if (!current) {
    current = Scenes::Find<Level>();
  }
  return current;
}

void Level::IngredientGroupData::Describe(Fields& fields) {
  fields.Value("id", id);
  fields.Value("ingredientsToAddCount", ingredientsToAddCount);
}

std::vector<Ref<IngredientBase>> Level::IngredientGroupData::Ingredients() {
  std::vector<Ref<IngredientBase>> templates;
  for (const IngredientId& ingredient : id.IngredientGroup()->ingredients) {
    templates.push_back(ingredient.Ingredient());
  }
  return templates;
}

std::vector<Ref<IngredientBase>> Level::IngredientGroupData::GetIngredientsOnPage(int pageIdx) {
  const std::vector<Ref<IngredientBase>> all = Ingredients();
  // Both ends are held within the list. With 7 ingredients, page 2 runs from 6 to 7 and has one
  // entry, while page 3 would start at 9, is clamped to 7 and comes out empty.
  const int first = ClampInt(pageIdx * kIngredientsPerPage, 0, Count(all));
  const int end = std::min(first + kIngredientsPerPage, Count(all));
  return {all.begin() + first, all.begin() + end};
}

void Level::Describe(Fields& fields) {
  CustomSaveLoadBehaviour::Describe(fields);
  fields.Value("isBrewletMergeLevel", isBrewletMergeLevel);
  fields.Value("tempUnlockCauldron", tempUnlockCauldron);
  fields.Value("prizeAnim", prizeAnim);
  fields.Value("prizeSmoke", prizeSmoke);
  fields.Value("baseTextureId", baseTextureId);
  fields.Value("ingredientGroups", ingredientGroups);
  fields.Value("cauldronPivot", cauldronPivot);
  fields.Value("wand", wand);
  fields.Value("pourArea", pourArea);
  fields.Value("liquid", liquid);
  fields.Value("ingredientAnimation", ingredientAnimation);
  fields.Value("wandAnimation", wandAnimation);
  fields.Value("cauldron", cauldron);
  fields.Value("magicManual", magicManual);
  fields.Value("rockManual", rockManual);
  fields.Value("endScreenRays", endScreenRays);
}

Level::IngredientGroupData* Level::CurrentIngredientGroup() {
  // The pointer leads into the vector itself, so it must not be kept across a change to the list
  // of groups.
  return HasIndex(ingredientGroups, currentIngredientGroupIdx) ? &ingredientGroups[currentIngredientGroupIdx]
                                                               : nullptr;
}

// With two groups, index 0 is never complete, index 1 is complete once enough ingredients are in,
// and index 2 is complete because it is past the end. An empty list counts as complete too; the
// index test comes first so that back() is not called on it.
bool Level::IsComplete() const {
  if (currentIngredientGroupIdx < Count(ingredientGroups) - 1) {
    return false;
  }
  return !HasIndex(ingredientGroups, currentIngredientGroupIdx) ||
         currentIngredientIdx >= ingredientGroups.back().ingredientsToAddCount;
}

int Level::IngredientGroupTotalPages() {
  IngredientGroupData* group = CurrentIngredientGroup();
  const int count = group ? Count(group->Ingredients()) : 0;
  // Rounds up: 7 ingredients give (7 + 2) / 3 = 3 pages, and none give 0, for which CanNextPage is
  // false.
  return (count + kIngredientsPerPage - 1) / kIngredientsPerPage;
}

bool Level::CanNextPage() {
  return ingredientGroupPageIdx < IngredientGroupTotalPages() - 1;
}

void Level::OnCreate() {
  // Set before the other steps, so that anything they reach through Current finds this level and
  // not an earlier one.
  current = this;
  Owner()->GetInChildren<CapsuleCollider>()->radius = kStirringRadius;
  liquid->SetBaseColor(*baseTextureId.IngredientTexture());
  CreateIngredientGroup(ingredientGroupPageIdx);
  prizeAnim->Owner()->SetActive(false);
}

void Level::OnFirstFrame() {
  // The wand stays hidden until EndedIngredient needs it for the first stir.
  wand->Owner()->SetActive(false);
  CameraPositions::ForcePosition(TableView());
  SetCauldron();
}

CameraPositions::CameraPosition Level::TableView() const {
  return isBrewletMergeLevel ? CameraPositions::CameraPosition::Merge
                             : CameraPositions::CameraPosition::Start;
}

void Level::SetCauldron() {
  for (const char* cameraName : kLiquidCameras) {
    SetCameraSettings(cameraName);
  }
  ToggleRTCameras(true);
  if (!isBrewletMergeLevel) {
    if (cauldron) {
      Destroy(cauldron->Owner());
    }
    // The player's cauldron level is used directly as an index into the catalogue's list, so it
    // must be within that list.
    cauldron = Instantiate(MeshAssets::Instance()->cauldrons.at(PlayerData::CauldronLevel()), cauldronPivot);
  }
  // Read after the swap, so that the limits are those of the new pot. UpdateSurface comes last
  // because it has to work from both.
  liquid->waterLevelMin = cauldron->waterMin;
  liquid->waterLevelMax = cauldron->waterMax;
  liquid->UpdateSurface();
}

void Level::SetCameraSettings(const std::string& cameraName) {
  // Each name in kLiquidCameras must belong to a child of cauldronPivot that has a Camera, since
  // the result is used at once.
  const Ref<Camera> camera = cauldronPivot->FindChild(cameraName)->Get<Camera>();
  camera->antialiasing = false;
  camera->farClip = kLiquidCameraReach;
}

void Level::ToggleRTCameras(bool on) {
  for (const char* cameraName : kLiquidCameras) {
    cauldronPivot->FindChild(cameraName)->SetActive(on);
  }
  liquid->Owner()->SetActive(on);
}

void Level::SetLevelStep(LevelSteps step) const {
  // The step is sent with the group index of this moment, so the index has to be advanced before
  // the next group's step is set.
  IngameDisplay()->SetLevelStep({currentIngredientGroupIdx, step});
}

void Level::StartLevel() {
  // The panel opens a tenth of a second later, by which time the text set below is in place.
  RoutineHelper::DelayedCall(0.1f, WhileAlive([] { IngameDisplay()->ToggleInstructions(true); }));
  OpenShelf();
  // A merge level shows the tutorial every time, any other level only while the player has no
  // unlocked ingredients.
  if (isBrewletMergeLevel || PlayerData::UnlockedIngredients().empty()) {
    Hints()->ShowTutorial(UI_Tutorial::TutorialID::dropInIngredient);
  }
  IngameDisplay()->SetInstructionText("Add Essence");
  SetLevelStep(LevelSteps::Ingredient);
  magicManual->Init();
}
