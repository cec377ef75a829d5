#include "publisher/toolui/auto_plaque_panel.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "garden/garden_controller.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/yuans_ht_panel.h"

namespace ZNTOOL {
namespace {

constexpr int64_t kBoostTicks = 60 * WallClock::kTicksPerSecond;

void AddBoost(GardenGrid& grid) {
  const int64_t from = grid.increasedWorkSpeed() ? grid.increaseWorkSpeedTime() : WallClock::LocalTicks();
  grid.SetIncreasedWorkSpeed(true);
  grid.SetIncreaseWorkSpeedTime(from + kBoostTicks);
}

}  // namespace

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
  AdManager::Instance()->OpenAd(ADNAME::fast_mfzs, WhileAlive([this](bool success) { OnVideoEnded(success); }));
}

Routine AutoPlaquePanel::PlayInterstitial() {
  co_await Wait::RealSeconds(1.25f);
  AdManager::Instance()->OpenAd(ADNAME::active_plaqueA);
  co_await Wait::RealSeconds(0.25f);
  CloseBtn->Owner()->SetActive(true);
}

void AutoPlaquePanel::OnVideoEnded(bool success) {
  if (!success) {
    return;
  }
  AddBoost(*GardenController::Instance()->grid);
  Hide();
  AudioManager::Instance()->Play(AudioType::explore_speed);
}

void AutoPlaquePanel::Unbind() {
  ShowAdBtn->clicked.Remove(showAdListener);
  CloseBtn->clicked.Remove(closeListener);
}

}  // namespace ZNTOOL
