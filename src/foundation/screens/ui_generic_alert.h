#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/localization/localization.h"

class Animator;
class Button;
class Label;

/// A dialog with up to three answers, filled from an alert of the text table. It opens and closes like a
/// screen element, though it is not one.
class UI_GenericAlert : public Component {
 public:
  /// What fills the places of a text.
  using Params = std::vector<std::string>;

  struct AlertData {
    std::string title;
    std::string body;
    std::string btn1;
    std::string btn2 = "";
    std::string btn3 = "";
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  // The close button shows only with a `cancelAction`; the dimmed background always cancels.

  void Open(AlertTypes alertType, Action btn1Action, Action cancelAction, bool btn1AutoClose = true,
            bool cancelAutoClose = true, const Params& titleParams = {}, const Params& bodyParams = {},
            const Params& btn1Params = {});
  void Open(AlertTypes alertType, Action btn1Action, Action btn2Action, Action cancelAction,
            bool btn1AutoClose = true, bool btn2AutoClose = true, bool cancelAutoClose = true,
            const Params& titleParams = {}, const Params& bodyParams = {}, const Params& btn1Params = {},
            const Params& btn2Params = {});
  void Open(AlertTypes alertType, Action btn1Action, Action btn2Action, Action btn3Action,
            Action cancelAction, bool btn1AutoClose = true, bool btn2AutoClose = true,
            bool btn3AutoClose = true, bool cancelAutoClose = true, const Params& titleParams = {},
            const Params& bodyParams = {}, const Params& btn1Params = {}, const Params& btn2Params = {},
            const Params& btn3Params = {});

  virtual void CloseAlert();
  virtual void OpenAnimationComplete();
  virtual void CloseAnimationComplete();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Bind(Ref<Button> button, Action action, bool autoClose);

  Ref<Label> title;
  Ref<Label> body;
  Ref<Button> btn1;
  Ref<Button> btn2;
  Ref<Button> btn3;
  Ref<Button> closeBtn;
  Ref<Button> fadeBtn;
  Ref<Label> btn1Text;
  Ref<Label> btn2Text;
  Ref<Label> btn3Text;
  Ref<Animator> anim;
};
