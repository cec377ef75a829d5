#include "shell/screens/ui_game_over.h"

#include "engine/core/text.h"
#include "engine/particles/particle_emitter.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_fade_to_black.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/poi/rewards.h"
#include "garden/screens/ui_manacrystal_collected.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/tj.h"
#include "publisher/glue/zn_player_prefs.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_settings.h"
#include "shell/game/game_state.h"
#include "shell/screens/template_list.h"

namespace {

/// 1 once the player has been through this popup.
constexpr const char* kSeenKey = "GAMEOVERSTATE";
constexpr float kCollectSeconds = 2;

}  // namespace

void UI_GameOver::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("bg", bg);
  fields.Value("winPivot", winPivot);
  fields.Value("losePivot", losePivot);
  fields.Value("emojiSpeechBubble", emojiSpeechBubble);
  fields.Value("brewletName", brewletName);
  fields.Value("brewletTribe", brewletTribe);
  fields.Value("nextButton", nextButton);
  fields.Value("crystals2XRVButton", crystals2XRVButton);
  fields.Value("gemPfx", gemPfx);
  fields.Value("heartPfx", heartPfx);
  fields.Value("manaCrystals", manaCrystals);
  fields.Value("ingredientIconTemplate", ingredientIconTemplate);
  fields.Message("ClickedDoubleCrystals", &UI_GameOver::ClickedDoubleCrystals);
  fields.Message("ClickedNextLevel", &UI_GameOver::ClickedNextLevel);
  fields.Message("ClickedRetry", &UI_GameOver::ClickedRetry);
}

void UI_GameOver::ClickedDoubleCrystals() {
  const int earned = Level::Current()->manaCrystalsEarned;
  GameManager::Instance()->ShowRV("2XCrystals_RV", WhileAlive([this, earned](bool rewarded) {
                                    if (rewarded) {
                                      Rewards::GiveCrystals(earned);
                                      DoubleReward();
                                    }
                                  }));
}

void UI_GameOver::DoubleReward() {
  reward = 2 * kLevelReward;
  if (nextButton->IsInteractable()) {
    ClickedNextLevel();
    return;
  }
  // The player pressed on while the video played: the crystals are on their way, and these join them.
  manaCrystals->Get<UI_ManacrystalCollected>()->SetTotalCrystals(reward);
}

void UI_GameOver::ClickedNextLevel() {
  // A video may end after the player has already pressed on.
  if (!nextButton->IsInteractable()) {
    return;
  }
  UpdateCrystals2XRVButtonState(false);
  nextButton->SetInteractable(false);
  manaCrystals->Get<UI_ManacrystalCollected>()->totalCrystals = reward;
  manaCrystals->SetActive(true);
  gemPfx->Owner()->SetActive(true);
  RoutineHelper::DelayedCall(kCollectSeconds,
                             [leave = WhileAlive([this] { Leave(); })] { UI_FadeToBlack::Fade(leave); });
}

void UI_GameOver::ClickedRetry() {
  // Winning the last level has wrapped the index round to 0.
  const int levelCount = LevelAssets::GetAmountOfLevels();
  PlayerData::SetSelectedLevelIdx((PlayerData::SelectedLevelIdx() + levelCount - 1) % levelCount);
  Close([] { GameManager::Instance()->RetryLevel(); });
}

void UI_GameOver::UpdateCrystals2XRVButtonState(bool isRvReady) {
  if (crystals2XRVButton) {
    crystals2XRVButton->SetInteractable(isRvReady);
  }
}

void UI_GameOver::OnEnable() {
  StartRoutine(Present());
  emojiSpeechBubble->SetActive(false);
  nextButton->SetInteractable(true);
  gemPfx->Owner()->SetActive(false);

  // The level has added its crystals already; the counter starts from before that.
  reward = kLevelReward;
  manaCrystals->Get<Label>()->SetText("<sprite=0>" + ToText(PlayerData::ManaCrystals() - reward));

  crystals2XRVButton->Owner()->SetActive(
      ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::double_mfzs));
  UpdateCrystals2XRVButtonState(true);
  nextButton->Owner()->SetActive(false);
  StartRoutine(OfferNext());
}

void UI_GameOver::OnFrame() {
  if (Input::PointerPressed()) {
    CanvasController::GetOverlay<UI_Tutorial>()->HideTutorials();
  }
}

Routine UI_GameOver::Present() {
  ShowBrewlet();
  for (const Ref<SceneObject>& part : {bg, winPivot, losePivot}) {
    part->SetActive(false);
  }
  const GameSettings::InGameSettings& delays = GameSettings::InGame();
  co_await Wait::Seconds(GameState::didWinLevel ? delays.delayBeforeWinUI : delays.delayBeforeUI);

  UI_Popup::OnEnable();
  bg->SetActive(true);
  winPivot->SetActive(GameState::didWinLevel);
  losePivot->SetActive(!GameState::didWinLevel);
  RoutineHelper::DelayedCall(1, WhileAlive([this] { heartPfx->Play(); }));
}

Routine UI_GameOver::OfferNext() {
  co_await Wait::RealSeconds(1.25f);
  if (ZnPlayerPrefs::GetInt(kSeenKey) == 1) {
    ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::level_fail);
  }
  co_await Wait::RealSeconds(0.25f);
  nextButton->Owner()->SetActive(true);
  ZnPlayerPrefs::SetInt(kSeenKey, 1);
}

void UI_GameOver::ShowBrewlet() {
  const Ref<Level> level = Level::Current();
  // A level that hatched nothing still has the id 0, which is that of the player's first Brewlet.
  const std::shared_ptr<SavedBrewlet> saved =
      level && level->prize ? PlayerData::GetSavedBrewlet(level->savedBrewletId) : nullptr;
  const SavedBrewlet shown = saved ? *saved : SavedBrewlet();
  brewletName->SetText(shown.firstName);
  // With no Brewlet hatched there is no brew to report: the event would count a failed brew as made.
  if (saved) {
    TJ::Self_Mix_Monsters(shown.firstName);
  }
  brewletTribe->SetText(shown.name);
  if (ingredientIconTemplate) {
    ShowIngredients(shown.ingredients);
  }
}

void UI_GameOver::ShowIngredients(const std::vector<std::string>& names) {
  ingredientIconTemplate->Owner()->SetActive(false);
  ShrinkList(ingredientIcons, 0);
  for (const std::string& name : names) {
    // A Brewlet saved with an ingredient that the catalogue no longer holds shows the others: an icon
    // taken from no ingredient would end the presentation, and the popup would never open.
    if (const Ref<IngredientBase> ingredient = LevelAssets::GetIngredient(name)) {
      const Ref<Image> icon = ingredientIcons.emplace_back(ShowCopyOf(ingredientIconTemplate));
      icon->Owner()->SetName(name);
      icon->SetSprite(ingredient->icon);
    }
  }
}

void UI_GameOver::Leave() {
  Close([] { GameManager::Instance()->NextLevel(); });
  GameManager::Instance()->ShowInterstitial("EndOfLevel_Interstitial");
}
