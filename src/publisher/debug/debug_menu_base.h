#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CanvasGroup;
class DebugButton;
class DebugInput;

/// A menu of buttons and fields, copied from two templates, that folds away behind its first button.
class DebugMenuBase : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<DebugButton> CreateButton(const std::string& title, Action onClick);
  /// A value is applied at each keystroke. Text that is not a number gives way to the current value.
  Ref<DebugInput> CreateInput(const std::string& title, std::function<void(int)> onChanged,
                              std::function<int()> getValue);
  Ref<DebugInput> CreateFloatInput(const std::string& title, std::function<void(float)> onChanged,
                                   std::function<float()> getValue);
  Ref<DebugInput> CreateTextInput(const std::string& title, std::function<void(const std::string&)> onChanged,
                                  const std::function<std::string()>& getValue);

  /// Folds or unfolds the menu.
  virtual void ClickedToggleActive();

 protected:
  void OnCreate() override;
  virtual void CreateAllInputs() = 0;

  /// Whether it is unfolded.
  bool isActive = true;
  /// Whether it is invisible while folded. Its first button still takes taps.
  bool isHidden = false;

 private:
  Ref<DebugInput> AddInput();

  Ref<DebugInput> debugInputTemplate;
  Ref<DebugButton> debugButtonTemplate;
  Ref<DebugButton> debugButton;
  std::vector<Ref<SceneObject>> elements;
  Ref<CanvasGroup> canvasGroup;
};
