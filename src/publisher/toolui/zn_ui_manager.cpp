/*
 * Indexes the listed panels by class when created, so that the Show and Hide templates can find
 * one by its type. The first frame starts the review fill and opens the banner; from then on each
 * frame polls the keys. The back key leads to the SDK's own exit if it has one, and otherwise to
 * the exit panel.
 */
#include "publisher/toolui/zn_ui_manager.h"

#include <limits>
#include <set>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "foundation/save/player_data.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/tj.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/toolui/exit_panel.h"

namespace ZNTOOL {
namespace {

constexpr int kReviewAmount = 9999;

// INT_MAX is left as it is; anything else becomes 9999, whether it was 50 or 20000.
void Fill(int current, void (*set)(int)) {
  if (current != std::numeric_limits<int>::max()) {
    set(kReviewAmount);
  }
}

/// The store's reviewers get enough of everything to see the whole game.
Routine FillForReview() {
  co_await Wait::RealSeconds(1);
  if (!CallActivity::IsPingCe()) {
    co_return;
  }
  co_await Wait::RealSeconds(2);
  Fill(PlayerData::ManaCrystals(), PlayerData::SetManaCrystals);
  Fill(PlayerData::Rocks(), PlayerData::SetRocks);
  Fill(PlayerData::Wood(), PlayerData::SetWood);
}

void PauseAudioOnKey(Key key, bool paused) {
  if (Input::KeyReleased(key)) {
    // Logs the state from before the change.
    LogInfo("<<:" + ToText(AudioOutput::IsPaused()));
    AudioOutput::SetPaused(paused);
  }
}

}  // namespace

void ZnUIManager::Describe(Fields& fields) {
  fields.Value("_uibase", _uibase);
}

void ZnUIManager::Check(Problems& problems) {
  std::set<std::string> classes;
  for (const Ref<UIBase>& panel : _uibase) {
    // The map keeps the first panel of a class, so a second could never be shown by its type.
    if (panel && !classes.insert(panel->TypeName()).second) {
      problems.Report("_uibase lists more than one " + panel->TypeName());
    }
  }
}

void ZnUIManager::OnCreate() {
  instance = this;
  for (const Ref<UIBase>& panel : _uibase) {
    // typeid of a reference to a polymorphic object gives the panel's own class, the key that
    // typeid(Panel) looks up.
    const UIBase& listed = *panel;
    DicUIPanel.emplace(typeid(listed), panel);
  }
}

void ZnUIManager::OnFirstFrame() {
  TJ::App_home_show();
  StartRoutine(FillForReview());
  AdManager::Instance()->OpenAd(ADNAME::banner);
}

void ZnUIManager::OnFrame() {
  if (Input::KeyReleased(Key::Back)) {
    OnBackKey();
  }
  PauseAudioOnKey(Key::B, false);
  PauseAudioOnKey(Key::N, true);
}

Ref<UIBase> ZnUIManager::Find(std::type_index type) const {
  const auto found = DicUIPanel.find(type);
  return found == DicUIPanel.end() ? nullptr : found->second;
}

Ref<UIBase> ZnUIManager::ShowAndLog(std::type_index type) const {
  const Ref<UIBase> panel = Find(type);
  if (panel) {
    panel->Show({});
    LogError(panel->Name());
  }
  return panel;
}

void ZnUIManager::OnBackKey() {
  const Ref<Zn::PayManager> sdk = Zn::PayManager::Instance();
  if (sdk->IsSupportExit()) {
    sdk->OpenExitGame();
  } else if (!_isQuit) {
    Preferences::Flush();
    AdManager::Instance()->OpenAd(ADNAME::exit_game);
    // Until this is cleared, more presses open neither another ad nor another dialog.
    _isQuit = true;
    Show<ExitPanel>();
  }
}

}  // namespace ZNTOOL
