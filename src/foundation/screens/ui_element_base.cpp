/*
 * Activating the object starts the opening and `Close` starts the closing; the event at the end of
 * each clip calls the matching completion method. `AnimationHold` is taken when a clip starts and
 * released on completion, so a clip without its event leaves the hold in place. Without an
 * animator the completion method is called directly.
 */
#include "foundation/screens/ui_element_base.h"

#include "engine/animation/animator.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/screens/animation_hold.h"

void UI_ElementBase::Describe(Fields& fields) {
  fields.Value("animOpenName", animOpenName);
  fields.Value("animCloseName", animCloseName);
  fields.Message("Close", static_cast<void (UI_ElementBase::*)()>(&UI_ElementBase::Close));
  fields.Message("OpenAnimationComplete", &UI_ElementBase::OpenAnimationComplete);
  fields.Message("CloseAnimationComplete", &UI_ElementBase::CloseAnimationComplete);
}

void UI_ElementBase::Check(Problems& problems) {
  AnimationHold::CheckClips(Owner(), AOpen(), AClose(), problems);
}

void UI_ElementBase::OnCreate() {
  anim = Get<Animator>();
}

void UI_ElementBase::OnEnable() {
  if (!anim) {
    anim = Get<Animator>();
  }
  if (anim) {
    anim->Play(AOpen());
    AnimationHold::Take(Owner());
  } else {
    OpenAnimationComplete();
  }
  SoundManager::PlaySound(SoundNames::PopupOpen);
}

void UI_ElementBase::OpenAnimationComplete() {
  AnimationHold::Release(Owner());
}

void UI_ElementBase::Close() {
  Close(nullptr);
}

void UI_ElementBase::Close(Action onComplete) {
  // No clip plays on a hidden object, so no event would ever end this close.
  if (!Owner()->IsActiveInHierarchy()) {
    Owner()->SetActive(false);
    CallIfSet(onComplete);
    return;
  }
  // This is stored before anything starts, because without an animator `CloseAnimationComplete`
  // runs inside this call and reads it.
  onAnimationComplete = std::move(onComplete);
  if (anim) {
    anim->Play(AClose());
    AnimationHold::Take(Owner());
  } else {
    CloseAnimationComplete();
  }
  SoundManager::PlaySound(SoundNames::PopupClose);
}

void UI_ElementBase::CloseAnimationComplete() {
  AnimationHold::Release(Owner());
  // Hiding comes first, so that a callback may open another element of this kind without having it
  // hidden again.
  CloseOtherElements();
  CallOnce(onAnimationComplete);
}
