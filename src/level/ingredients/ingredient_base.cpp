/*
 * Holds what ingredients have in common: their authored settings, their lock state and the frame
 * around a mini-game. GrabIngredient stores the two callbacks and clears the view, after which the
 * subclass runs the work. That ends in ReleasedIngredient, which brings the tags back, or in
 * EndedIngredient, which records the use and marks the ingredient done. The object's name is the
 * key for the saved unlocks and the reports, so renaming an object cuts it off from both.
 */
#include "level/ingredients/ingredient_base.h"

#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/liquid/bubble_object.h"
#include "level/liquid/set_ps_colors.h"
#include "shell/game/game_manager.h"
#include "shell/screens/ui_add_more_ingredients.h"

void IngredientBase::Describe(Fields& fields) {
  fields.Value("rewardPositoin", rewardPositoin);
  fields.Value("rewardRotation", rewardRotation);
  fields.Value("isUnlockable", isUnlockable);
  fields.Value("isPurchasable", isPurchasable);
  fields.Value("isUnlockWithRV", isUnlockWithRV);
  fields.Value("crystalPurchasePrice", crystalPurchasePrice);
  fields.Value("prizeContribution", prizeContribution);
  fields.Value("ingredientTextureId", ingredientTextureId);
  fields.Value("bubbleEffect", bubbleEffect);
  fields.Value("icon", icon);
}

std::string IngredientBase::IconName() const {
  // Takes what follows the last slash: an icon named "shelf/herbs/mint" gives "mint", and a name
  // without a slash stays whole.
  return icon ? Split(icon->Name(), '/').back() : Name();
}

void IngredientBase::OnCreate() {
  cam = Camera::Main();
  rb = Get<RigidBody>();
  rb->interpolate = true;
  setPsColors = Get<SetPSColors>();
  ingame = IngameDisplay();
}

bool IngredientBase::IsUnlockableAnyType() const {
  // With the video flag alone and videos off in the funnel this is false, even if the save does
  // not list the ingredient as unlocked. ShelfTags::Refresh then hangs no lock on it.
  return isUnlockable || isPurchasable || (isUnlockWithRV && LevelAssets::Funnel()->unlockIngredientsWithRV);
}

bool IngredientBase::IsUnlocked() const {
  return PlayerData::IsIngredientUnlocked(Name());
}

void IngredientBase::SetColors(int splatmapChannel) {
  setPsColors->SetPS(splatmapChannel, ingredientTextureId.name);
}

void IngredientBase::GrabIngredient(Action released, Action completed) {
  QuillfernExtension::HapticFeedbackController::TriggerHaptics(HapticPreset::Selection, false);
  // Picking another ingredient answers the question.
  if (CanvasController::GetPopup<UI_AddMoreIngredients>()->Owner()->IsActive()) {
    CanvasController::ClosePopup(CanvasController::Popups::AddMoreIngredients);
  }
  cam = Camera::Main();
  // Each grab replaces both callbacks, so one that follows a release never runs those of the grab
  // before.
  onRelease = std::move(released);
  onComplete = std::move(completed);
  ShowTags(false);
  Hints()->HideTutorials();
  ZNTOOL::AudioManager::OpenAudio(AudioType::mix_get);
}

void IngredientBase::ShowTags(bool shown) {
  // Only the rarity and "new" tags are switched; the lock and video tags are left alone. Either
  // may be empty, as not every ingredient is new.
  for (const Ref<Canvas>& tag : {rarityCanvas, newIngredientCanvas}) {
    if (tag) {
      tag->Owner()->SetActive(shown);
    }
  }
}

void IngredientBase::ReleasedIngredient() {
  ShowTags(true);
  CallIfSet(onRelease);
}

void IngredientBase::EndedIngredient() {
  // Groups count from 0 and missions from 1, so the first group reports mission 1.
  const int miniMission = Level::Current()->currentIngredientGroupIdx + 1;
  GameManager::Instance()->IngredientAdded(Name(), miniMission);
  GameManager::Instance()->IngredientRepeated(Name(), miniMission);
  PlayerData::RemoveNewIngredient(Name());
  // Set before the callback, so that whatever it runs already finds IsDone true and the shelf no
  // longer offers this ingredient.
  isDone = true;
  CallIfSet(onComplete);
}

void IngredientBase::MovePosition(Vec3 position) {
  rb->MoveTo(position);
}

void IngredientBase::Move(IngredientPosition position, Action onArrival) {
  Level::Current()->ingredientAnimation->Move(Ref<IngredientBase>(this), position, std::move(onArrival));
}

void IngredientBase::Move(IngredientPosition position, Vec3 overridePosition, Action onArrival) {
  // Passes the body rather than the ingredient, which selects the overload that takes a place of
  // its own.
  Level::Current()->ingredientAnimation->Move(rb, position, overridePosition, std::move(onArrival));
}

void IngredientBase::UpdateProgressUI(float progress) {
  ingame->wantedFill = progress;
}

void IngredientBase::UnlockWithRV(std::function<void(bool)> onResult) {
  if (LevelAssets::Funnel()->unlockIngredientsWithRV) {
    GameManager::Instance()->ShowRV("UnlockIngredient_RV",
                                    [onResult](bool watched) { CallIfSet(onResult, watched); });
  }
}
