/*
 * Keeps the option rows, the saved options and their twins in agreement. On each opening the saved
 * options are first matched to the twins, and the rows are then drawn from them. A click flips the
 * saved option and redraws its row from the stored value. The static methods take their images as
 * arguments, so code outside this popup can use them for its own rows.
 */
#include "shell/screens/ui_settings.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_save.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/save/player_data.h"
#include "publisher/core/core_manager.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "publisher/pay/pay_manager.h"

namespace {

constexpr Color transparentWhite{1, 1, 1, 0.2f};

// An option that is off keeps its white tint but drops to an opacity of 0.2. An empty image is
// skipped, so callers may pass only the rows they have.
void ShowOption(Ref<Image> image, bool on) {
  if (image) {
    image->SetColor(on ? kWhite : transparentWhite);
  }
}

/// A damaged save may hold an option and its twin apart, and as a click flips both, the row would then say
/// the opposite of one of them for good. The twin is what the player hears and feels, so the option follows
/// it.
void Follow(bool option, bool twin, void (*setOption)(bool)) {
  // With the option on and its twin off, the option is set to off; the next click then turns both
  // on. If they already agree, nothing is written.
  if (option != twin) {
    setOption(twin);
  }
}

void MatchOptionsToTheirTwins() {
  Follow(PlayerData::MusicEnabled(), AudioSave::GetAudio(ZNTOOL::MusicType::bgm),
         &PlayerData::SetMusicEnabled);
  Follow(PlayerData::SoundEnabled(), AudioSave::GetAudio(ZNTOOL::MusicType::sound),
         &PlayerData::SetSoundEnabled);
  Follow(PlayerData::VibrateEnabled(), QuillfernExtension::HapticFeedbackController::CurrentlyActive(),
         &PlayerData::SetVibrateEnabled);
}

}  // namespace

void UI_Settings::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("soundToggleAnim", soundToggleAnim);
  fields.Value("musicToggleAnim", musicToggleAnim);
  fields.Value("vibrateToggleAnim", vibrateToggleAnim);
  fields.Value("Gdjc", Gdjc);
  fields.Value("YinSi", YinSi);
  fields.Value("YongHu", YongHu);
  fields.Value("Email", Email);
  fields.Message("ToggleSound", &UI_Settings::ToggleSound);
  fields.Message("ToggleMusic", &UI_Settings::ToggleMusic);
  fields.Message("ToggleVibrate", &UI_Settings::ToggleVibrate);
  fields.Message("ClickedPrivacyPolicy", &UI_Settings::ClickedPrivacyPolicy);
  fields.Message("ClickedTermsOfUse", &UI_Settings::ClickedTermsOfUse);
  fields.Message("OpenGdjc", &UI_Settings::OpenGdjc);
  fields.Message("ClickedRateUs", &UI_Settings::ClickedRateUs);
  fields.Message("ClickedAppsLikeThis", &UI_Settings::ClickedAppsLikeThis);
  fields.Message("ClickedRestorePurchase", &UI_Settings::ClickedRestorePurchase);
  fields.Message("ClickedPrivacySettings", &UI_Settings::ClickedPrivacySettings);
}

void UI_Settings::Close() {
  UI_Popup::Close();
  // The false passed to SetYuans here answers the true that OpenAnimationComplete passes for the
  // same DOWN position. A change to one needs the same change in the other.
  const Ref<ZNTOOL::YuansHTPanel> ads = ZNTOOL::YuansHTPanel::Instance();
  ads->SetHTState(true);
  ads->SetYuans(false, ZNTOOL::YUANSTYPE::DOWN);
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
}

void UI_Settings::OpenAnimationComplete() {
  UI_Popup::OpenAnimationComplete();
  ZNTOOL::YuansHTPanel::Instance()->SetYuans(true, ZNTOOL::YUANSTYPE::DOWN);
}

void UI_Settings::ClickedPrivacyPolicy() {
  Zn::CoreManager::Instance()->OpenPrivacyPolicy();
}

void UI_Settings::ClickedTermsOfUse() {
  Zn::CoreManager::Instance()->OpenUserAgreementByWeb();
}

void UI_Settings::OpenGdjc() {
  Zn::PayManager::Instance()->OpenMoreGame();
}

void UI_Settings::SetToggles(Ref<Image> sound, Ref<Image> music, Ref<Image> vibrate) {
  ShowOption(sound, PlayerData::SoundEnabled());
  ShowOption(music, PlayerData::MusicEnabled());
  ShowOption(vibrate, PlayerData::VibrateEnabled());
}

void UI_Settings::ToggledSound(Ref<Image> image) {
  PlayerData::SetSoundEnabled(!PlayerData::SoundEnabled());
  ShowOption(image, PlayerData::SoundEnabled());
}

void UI_Settings::ToggledMusic(Ref<Image> image) {
  PlayerData::SetMusicEnabled(!PlayerData::MusicEnabled());
  // Music is started or stopped right here, after the new option is stored. The sound and
  // vibration toggles only store their option and redraw the row.
  if (PlayerData::MusicEnabled()) {
    SoundManager::PlayMusic(MusicNames::MainTrack);
  } else {
    SoundManager::StopMusic();
  }
  ShowOption(image, PlayerData::MusicEnabled());
}

void UI_Settings::ToggledVibrate(Ref<Image> image) {
  PlayerData::SetVibrateEnabled(!PlayerData::VibrateEnabled());
  ShowOption(image, PlayerData::VibrateEnabled());
}

void UI_Settings::OnEnable() {
  UI_Popup::OnEnable();
  // This has to come before SetToggles, which draws from the saved options and would otherwise
  // show a value that is about to change.
  MatchOptionsToTheirTwins();
  SetToggles(soundToggleAnim, musicToggleAnim, vibrateToggleAnim);
}

// The listeners are added here and not in OnEnable, where every further opening would add them
// again and one click would run its action several times. The visibility of Gdjc and the text of
// Email are likewise not refreshed when the popup reopens.
void UI_Settings::OnFirstFrame() {
  Gdjc->Owner()->SetActive(Zn::PayManager::Instance()->IsMoreGameBtn());
  Gdjc->clicked.Add(WhileAlive([this] { OpenGdjc(); }));
  YinSi->clicked.Add(WhileAlive([this] { ClickedPrivacyPolicy(); }));
  YongHu->clicked.Add(WhileAlive([this] { ClickedTermsOfUse(); }));
  Email->SetText(ZNTOOL::CallActivity::GetEmial());
}
