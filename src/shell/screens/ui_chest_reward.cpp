/*
 * Plays an opening chest and then puts the prizes under their pivots. ShowIngredientReward and
 * ShowWandReward store what is to be shown and go on to OpenWithClosedChest, which opens the popup
 * and starts the chest without waiting for a press. RevealPrizes waits a moment, fills the pivots
 * and only then brings up the exit buttons. Both exits pass through Leave, which decides what
 * comes between the click and the closing.
 */
#include "shell/screens/ui_chest_reward.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/screens/ui_garden.h"
#include "level/content/level_funnel.h"
#include "level/content/mesh_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "level/wand/wand.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/tj.h"
#include "shell/game/game_manager.h"
#include "shell/screens/prize_display.h"

namespace {

// In seconds.
constexpr float kCueDelay = 0.4f;
// Both this and the cue are counted from the start of the chest's animation, so the prizes appear
// about 0.25 seconds after the sound.
constexpr float kRevealDelay = 0.65f;
constexpr float kInterstitialDelay = 1.25f;

const Vec3 kWandPosition(1, 0, -1);
const Vec3 kWandAngles(-105, -45, 0);
constexpr float kWandScale = 1.1f;

bool InvitesRating(const IngredientId& prize) {
  const PrizeFeatureTheme theme = prize.Ingredient()->prizeContribution.featureId.theme;
  return theme == PrizeFeatureTheme::BlackSpikes || theme == PrizeFeatureTheme::RamHorns;
}

void GoToMainMenu() {
  CanvasController::GetOverlay<UI_Tutorial>()->HideTutorials();
  CanvasController::ClosePanel(CanvasController::Panels::Garden);
  UI_Garden::LeaveGarden();
  // As the garden's own way back does: the menu's garden button asked for the floating ad to be hidden, and
  // nothing else would take that back.
  UI_Garden::AllowFloatingAd();
}

}  // namespace

void UI_ChestReward::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("chestAnimator", chestAnimator);
  fields.Value("rewardPivots", rewardPivots);
  fields.Value("openButton", openButton);
  fields.Value("collectButton", collectButton);
  fields.Value("mainMenuButton", mainMenuButton);
  fields.Value("mask", mask);
  fields.Value("bannerTitle", bannerTitle);
  fields.Value("openChestFX", openChestFX);
  fields.Value("chestGlow", chestGlow);
  fields.Value("rarity", rarity);
  fields.Message("ClickOpenChest", &UI_ChestReward::ClickOpenChest);
  fields.Message("ClickedCollect", &UI_ChestReward::ClickedCollect);
  fields.Message("MainMenu", &UI_ChestReward::MainMenu);
}

void UI_ChestReward::ShowIngredientReward(const std::vector<IngredientId>& prizeIngredients,
                                          Ref<Cauldron> cauldronPrize, int crystalPrize) {
  bannerTitle->SetText("新元素!");
  isUnlockWand = false;
  if (prizeIngredients.empty()) {
    return;
  }
  // The first prize alone decides, and front() relies on the empty list having been turned away
  // above.
  showRateUs = InvitesRating(prizeIngredients.front());
  unlockPrize = prizeIngredients;
  prizeCauldron = cauldronPrize;
  prizeCrystals = crystalPrize;
  OpenWithClosedChest();
}

void UI_ChestReward::ShowWandReward(const std::string& wandName) {
  bannerTitle->SetText("新魔法棒!");
  isUnlockWand = true;
  unlockWandName = wandName;
  // Unlocked before the popup opens, so the player has the wand however the popup is left.
  PlayerData::UnlockWand(wandName);
  OpenWithClosedChest();
}

void UI_ChestReward::OpenWithClosedChest() {
  rarity->SetActive(false);
  // Hidden as well as destroyed, so that the old prizes leave the view at once.
  for (const Ref<SceneObject>& lastPrize : std::exchange(shownPrizes, {})) {
    lastPrize->SetActive(false);
    Destroy(lastPrize);
  }
  CanvasController::Open(CanvasController::Popups::ChestReward);
  ShowExits(false);
  ClickOpenChest();
}

void UI_ChestReward::ClickOpenChest() {
  RoutineHelper::DelayedCall(kCueDelay, [] { ZNTOOL::AudioManager::OpenAudio(AudioType::new_ingredient); });
  chestAnimator->Play("Opening Chest");
  // With the button gone, a second press cannot start RevealPrizes again and add the prizes twice.
  openButton->SetActive(false);
  chestGlow->Stop();
  StartRoutine(RevealPrizes());
}

Routine UI_ChestReward::RevealPrizes() {
  co_await Wait::Seconds(kRevealDelay);
  // The stored reward is read only after the wait, so it has to stay unchanged until then.
  if (isUnlockWand) {
    RevealWand();
  } else {
    // There must be a pivot for each prize, as at() fails past the end. The prizes share one
    // rarity badge, so with two of them the second one's rarity stays on view.
    for (size_t i = 0; i < unlockPrize.size(); ++i) {
      TJ::Self_Explore_Ingredients(unlockPrize[i].Ingredient()->Name());
      shownPrizes.push_back(
          PrizeDisplay::ShowIngredient(unlockPrize[i].Ingredient(), rewardPivots.at(i), rarity));
    }
  }
  // OpenWithClosedChest hid the exits, so the player cannot leave by them before the prizes are
  // out.
  ShowExits(true);
  openChestFX->Play();
}

void UI_ChestReward::RevealWand() {
  TJ::Self_Explore_Ingredients(unlockWandName);
  const Ref<SceneObject> wand =
      PrizeDisplay::ShowModel(MeshAssets::GetWand(unlockWandName)->Owner(), rewardPivots.at(0));
  shownPrizes.push_back(wand);
  wand->SetLocalPosition(kWandPosition);
  wand->SetLocalEulerAngles(kWandAngles);
  wand->SetLocalScale(Vec3(kWandScale));
}

void UI_ChestReward::ShowExits(bool shown) {
  collectButton->SetActive(shown);
  mainMenuButton->SetActive(shown);
}

void UI_ChestReward::OpenAnimationComplete() {
  UI_Popup::OpenAnimationComplete();
  PrizeDisplay::ShowNativeAd(true);
  // It comes whether or not the popup is still open by then.
  const auto openInterstitial = [] { ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::game_win); };
  RoutineHelper::DelayedCall(kInterstitialDelay, openInterstitial, true);
}

void UI_ChestReward::Close(Action onComplete) {
  UI_Popup::Close(std::move(onComplete));
  // Takes back the ad that OpenAnimationComplete showed.
  PrizeDisplay::ShowNativeAd(false);
}

void UI_ChestReward::ClickedCollect() {
  Leave({});
}

void UI_ChestReward::MainMenu() {
  Leave(GoToMainMenu);
}

// Rating wins over the interstitial, and comes after the popup has closed and onClosed has run.
// The interstitial comes before: the popup closes in its callback. With neither, the popup closes
// directly.
void UI_ChestReward::Leave(const Action& onClosed) {
  if (showRateUs) {
    // The action is captured as a copy, since the caller's is a temporary that may be gone by the
    // time the popup has closed.
    Close([onClosed] {
      CallIfSet(onClosed);
      GameManager::Instance()->ShowRateUs();
    });
  } else if (LevelAssets::Funnel()->collectChestInterstitial) {
    GameManager::Instance()->ShowInterstitial("Collected_Chest",
                                              WhileAlive([this, onClosed] { Close(onClosed); }));
  } else {
    Close(onClosed);
  }
}
