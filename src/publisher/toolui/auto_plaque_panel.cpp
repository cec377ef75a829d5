/*
 * Plays an interstitial and then offers a work speed boost for watching a video. Show binds the
 * two buttons, hides the close button and starts the timed routine. The video button opens the ad,
 * whose callback grants the boost and hides the panel only on success. Hide removes the listeners
 * and turns off what Show turned on with SetYuans.
 */
#include "publisher/toolui/auto_plaque_panel.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "garden/grid/garden_grid.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/yuans_ht_panel.h"

namespace ZNTOOL {
void AutoPlaquePanel::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Value("ShowAdBtn", ShowAdBtn);
  fields.Value("CloseBtn", CloseBtn);
}

void AutoPlaquePanel::Show(const Json& data) {
  UIBase::Show(data);
  YuansHTPanel::Instance()->SetYuans(true);
  // A second listener would make one video pay twice.
  Unbind();
  showAdListener = ShowAdBtn->clicked.Add(WhileAlive([this] { ShowAd(); }));
  closeListener = CloseBtn->clicked.Add(WhileAlive([this] { Hide(); }));
  // The close button stays away until PlayInterstitial shows it again, 1.25 + 0.25 = 1.5 real
  // seconds after the start.
  CloseBtn->Owner()->SetActive(false);
  LogError("自动插屏界面插屏倒计时");
  StartRoutine(PlayInterstitial());
}

void AutoPlaquePanel::Hide() {
  UIBase::Hide();
  YuansHTPanel::Instance()->SetYuans(false);
  Unbind();
}

void AutoPlaquePanel::ShowAd() {
  AdManager::Instance()->OpenAd(ADNAME::fast_mfzs,
                                WhileAlive([this](bool success) { OnVideoEnded(success); }));
}

Routine AutoPlaquePanel::PlayInterstitial() {
  co_await Wait::RealSeconds(1.25f);
  AdManager::Instance()->OpenAd(ADNAME::active_plaqueA);
  co_await Wait::RealSeconds(0.25f);
  CloseBtn->Owner()->SetActive(true);
}

void AutoPlaquePanel::OnVideoEnded(bool success) {
  // A failed video grants nothing and leaves the panel as it is, so the button can be pressed
  // again.
  if (!success) {
    return;
  }
  GardenGrid::AddWorkSpeedBoost();
  Hide();
  AudioManager::OpenAudio(AudioType::explore_speed);
}

// Show calls this even before the first binding, when both tokens still have their default value.
void AutoPlaquePanel::Unbind() {
  ShowAdBtn->clicked.Remove(showAdListener);
  CloseBtn->clicked.Remove(closeListener);
}

}  // namespace ZNTOOL
