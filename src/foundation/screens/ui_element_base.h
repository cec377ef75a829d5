#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;

/// A screen that animates as it opens and closes, blocking input meanwhile. Its two clips must end with
/// the events OpenAnimationComplete and CloseAnimationComplete. With no animator it does both at once.
class UI_ElementBase : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  // A subclass that overrides one of these two keeps the other with `using UI_ElementBase::Close;`.
  virtual void Close();
  /// The callback replaces any that is pending. One that is not shown calls it at once.
  virtual void Close(Action onComplete);

  virtual void OpenAnimationComplete();
  /// Hides every element of this kind, and then calls the pending callback.
  virtual void CloseAnimationComplete();
  /// Hides every element of its kind at once, this one included.
  virtual void CloseOtherElements() = 0;

 protected:
  void OnCreate() override;
  /// Starts to open. An override must call it.
  void OnEnable() override;

  /// The names of the clips that open and close it.
  const std::string& AOpen() const { return animOpenName.empty() ? defaultAnimOpenName : animOpenName; }
  const std::string& AClose() const { return animCloseName.empty() ? defaultAnimCloseName : animCloseName; }

  std::string animOpenName;
  std::string defaultAnimOpenName = "PopupSlideOpen";
  std::string animCloseName;
  std::string defaultAnimCloseName = "PopupSlideClosed";
  Ref<Animator> anim;
  Action onAnimationComplete;
};
