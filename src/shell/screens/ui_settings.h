#pragma once

#include "foundation/screens/ui_popup.h"

class Button;
class Image;
class Label;

/// The switches for sound, music and vibration, and the publisher's links. A switch's button also carries
/// the ToggleItem or HapticFeedbackToggle that mutes the cues and the haptics: what the player hears and
/// feels. Each click flips both, so the popup starts each row's option from its twin (see OnEnable).
class UI_Settings : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  using UI_Popup::Close;
  void Close() override;
  void OpenAnimationComplete() override;

  void ToggleSound() { ToggledSound(soundToggleAnim); }
  void ToggleMusic() { ToggledMusic(musicToggleAnim); }
  void ToggleVibrate() { ToggledVibrate(vibrateToggleAnim); }
  void ClickedPrivacyPolicy();
  void ClickedTermsOfUse();
  void OpenGdjc();

  // Stores and consent dialogs that this edition does not have.
  void ClickedRateUs() {}
  void ClickedAppsLikeThis() {}
  void ClickedRestorePurchase() {}
  void ClickedPrivacySettings() {}
  bool ShowPrivacySettings() const { return false; }

  // Any of the images may be empty. Each Toggled flips its option.
  static void SetToggles(Ref<Image> sound, Ref<Image> music, Ref<Image> vibrate);
  static void ToggledSound(Ref<Image> image);
  static void ToggledMusic(Ref<Image> image);
  static void ToggledVibrate(Ref<Image> image);

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  Ref<Image> soundToggleAnim;
  Ref<Image> musicToggleAnim;
  Ref<Image> vibrateToggleAnim;
  /// More games.
  Ref<Button> Gdjc;
  /// The privacy policy.
  Ref<Button> YinSi;
  /// The user agreement.
  Ref<Button> YongHu;
  Ref<Label> Email;
};
