/*
 * Stops time in OnEnable and starts it again in both ClickedContinue and OnDisable, so a popup
 * that is disabled some other way does not leave the game frozen. Declining continues only through
 * the interstitial's callback, whereas a click on rating swaps to the thanks and waits for
 * ClickedContinue.
 */
#include "shell/screens/ui_rate_us.h"

#include "engine/core/clock.h"
#include "foundation/save/player_data.h"
#include "shell/game/game_manager.h"

void UI_RateUs::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("havingFunUI", havingFunUI);
  fields.Value("thankYouUI", thankYouUI);
  fields.Message("ClickedRateUd", &UI_RateUs::ClickedRateUd);
  fields.Message("ClickedContinue", &UI_RateUs::ClickedContinue);
  fields.Message("NoThanks", &UI_RateUs::NoThanks);
}

void UI_RateUs::ClickedRateUd() {
  ShowThanks(true);
  PlayerData::SetDidRate(true);
}

void UI_RateUs::ClickedContinue() {
  // The scale is set to 1, not to whatever it was before the popup opened.
  Clock::SetTimeScale(1);
  Close();
}

void UI_RateUs::NoThanks() {
  GameManager::Instance()->ShowInterstitial("RateUs", WhileAlive([this] { ClickedContinue(); }));
}

void UI_RateUs::OnEnable() {
  Clock::SetTimeScale(0);
  ShowThanks(false);
}

void UI_RateUs::OnDisable() {
  Clock::SetTimeScale(1);
}

void UI_RateUs::ShowThanks(bool shown) {
  havingFunUI->SetActive(!shown);
  thankYouUI->SetActive(shown);
}
