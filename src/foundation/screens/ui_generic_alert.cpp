/*
 * Fills one reusable dialog from a localized alert, rebinds its buttons and activates it, upon
 * which `OnEnable` plays the opening clip. The shorter `Open` forms fill in empty actions and pass
 * everything to the longest one, which does the work. The events of the clips end each animation,
 * and the closing one hides the object.
 */
#include "foundation/screens/ui_generic_alert.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/screens/animation_hold.h"

namespace {

constexpr const char* kOpenState = "PopupSlideOpen";
constexpr const char* kCloseState = "PopupSlideClosed";

// An index past the alert's buttons gives an empty text, which `Open` takes to mean that there is
// no such button. With two button texts, index 2 gives "" and `btn3` is hidden.
std::string ButtonText(const Localization::LocalizedAlert& alert, size_t index,
                       const UI_GenericAlert::Params& params) {
  return index < alert.buttons.size() ? FormatList(alert.buttons[index], params) : "";
}

}  // namespace

void UI_GenericAlert::Describe(Fields& fields) {
  fields.Value("title", title);
  fields.Value("body", body);
  fields.Value("btn1", btn1);
  fields.Value("btn2", btn2);
  fields.Value("btn3", btn3);
  fields.Value("closeBtn", closeBtn);
  fields.Value("fadeBtn", fadeBtn);
  fields.Value("btn1Text", btn1Text);
  fields.Value("btn2Text", btn2Text);
  fields.Value("btn3Text", btn3Text);
  fields.Message("CloseAlert", &UI_GenericAlert::CloseAlert);
  fields.Message("OpenAnimationComplete", &UI_GenericAlert::OpenAnimationComplete);
  fields.Message("CloseAnimationComplete", &UI_GenericAlert::CloseAnimationComplete);
}

void UI_GenericAlert::Open(AlertTypes alertType, Action btn1Action, Action cancelAction, bool btn1AutoClose,
                           bool cancelAutoClose, const Params& titleParams, const Params& bodyParams,
                           const Params& btn1Params) {
  // Actions go by position: `btn2` and `btn3` get empty ones and `cancelAction` comes fifth. An
  // alert opened this way should have a single button text, or the mismatch below is logged.
  Open(alertType, btn1Action, Action(), Action(), cancelAction, btn1AutoClose, true, true, cancelAutoClose,
       titleParams, bodyParams, btn1Params);
}

void UI_GenericAlert::Open(AlertTypes alertType, Action btn1Action, Action btn2Action, Action cancelAction,
                           bool btn1AutoClose, bool btn2AutoClose, bool cancelAutoClose,
                           const Params& titleParams, const Params& bodyParams, const Params& btn1Params,
                           const Params& btn2Params) {
  Open(alertType, btn1Action, btn2Action, Action(), cancelAction, btn1AutoClose, btn2AutoClose, true,
       cancelAutoClose, titleParams, bodyParams, btn1Params, btn2Params);
}

void UI_GenericAlert::Open(AlertTypes alertType, Action btn1Action, Action btn2Action, Action btn3Action,
                           Action cancelAction, bool btn1AutoClose, bool btn2AutoClose, bool btn3AutoClose,
                           bool cancelAutoClose, const Params& titleParams, const Params& bodyParams,
                           const Params& btn1Params, const Params& btn2Params, const Params& btn3Params) {
  // When no alert is found, the dialog stays as it was and none of the actions runs.
  const std::optional<Localization::LocalizedAlert> alert = Localization::GetAlert(alertType);
  if (!alert) {
    return;
  }
  title->SetText(FormatList(alert->header, titleParams));
  body->SetText(FormatList(alert->body, bodyParams));
  btn1Text->SetText(ButtonText(*alert, 0, btn1Params));
  btn2Text->SetText(ButtonText(*alert, 1, btn2Params));
  btn3Text->SetText(ButtonText(*alert, 2, btn3Params));

  // The formatted text decides whether the second and third buttons show, whatever actions were
  // passed. The first button is not switched here.
  const bool hasSecond = !btn2Text->Text().empty();
  const bool hasThird = !btn3Text->Text().empty();
  btn2->Owner()->SetActive(hasSecond);
  btn3->Owner()->SetActive(hasThird);
  closeBtn->Owner()->SetActive(cancelAction != nullptr);

  // Hidden buttons are bound as well, so no listener from an earlier alert remains on them.
  Bind(btn1, btn1Action, btn1AutoClose);
  Bind(btn2, btn2Action, btn2AutoClose);
  Bind(btn3, btn3Action, btn3AutoClose);
  // Without a `cancelAction`, a tap on the background just closes the dialog, or does nothing if
  // `cancelAutoClose` is false.
  Bind(fadeBtn, cancelAction, cancelAutoClose);
  Bind(closeBtn, cancelAction, cancelAutoClose);
  // A mismatch is only logged and the dialog still opens. The button without an action then does
  // no more than close it, if its flag says so.
  if ((hasSecond && !btn2Action) || (hasThird && !btn3Action)) {
    LogError("action count does not match btn text count??");
  }
  // Activation comes last, so that texts and listeners are in place when the opening starts.
  Owner()->SetActive(true);
}

void UI_GenericAlert::Bind(Ref<Button> button, Action action, bool autoClose) {
  button->ClearClickListeners();
  button->clicked.Add(WhileAlive([this, action, autoClose] {
    if (autoClose) {
      // This only starts the closing clip, so the action below runs while the dialog is still
      // visible. Without `autoClose` the dialog stays open until something calls `CloseAlert`.
      CloseAlert();
    }
    CallIfSet(action);
  }));
}

void UI_GenericAlert::Check(Problems& problems) {
  AnimationHold::CheckClips(Owner(), kOpenState, kCloseState, problems);
}

void UI_GenericAlert::OnCreate() {
  anim = Get<Animator>();
}

void UI_GenericAlert::OnEnable() {
  if (!anim) {
    anim = Get<Animator>();
  }
  // The alert needs an animator: unlike `UI_ElementBase`, it has no path that opens or closes
  // without one.
  anim->Play(kOpenState);
  AnimationHold::Take(Owner());
  SoundManager::PlaySound(SoundNames::PopupOpen);
}

void UI_GenericAlert::CloseAlert() {
  anim->Play(kCloseState);
  AnimationHold::Take(Owner());
  SoundManager::PlaySound(SoundNames::PopupClose);
}

void UI_GenericAlert::OpenAnimationComplete() {
  AnimationHold::Release(Owner());
}

void UI_GenericAlert::CloseAnimationComplete() {
  AnimationHold::Release(Owner());
  Owner()->SetActive(false);
}
