/*
 * Builds a menu from two template objects and folds it by switching the copies on and off.
 * OnCreate makes the toggle button, lets the derived class add its entries through
 * CreateAllInputs, then unfolds the menu. Each button and field created joins elements, the list
 * that ClickedToggleActive walks.
 */
#include "publisher/debug/debug_menu_base.h"

#include "engine/core/text.h"
#include "engine/ui/canvas_group.h"
#include "publisher/debug/debug_button.h"
#include "publisher/debug/debug_input.h"

namespace {

// Without a parsed value the setter is not called, and the field goes back to the getter's value.
// DebugInput::OnValueChanged mutes the change event meanwhile, so this does not set itself off
// again.
template <class T>
void CheckValueChanged(std::optional<T> parsed, DebugInput& dbgInput, const std::function<void(T)>& onChanged,
                       const std::function<T()>& getValue) {
  if (parsed) {
    onChanged(*parsed);
  } else {
    dbgInput.OnValueChanged(ToText(getValue()));
  }
}

}  // namespace

void DebugMenuBase::Describe(Fields& fields) {
  fields.Value("debugInputTemplate", debugInputTemplate);
  fields.Value("debugButtonTemplate", debugButtonTemplate);
}

Ref<DebugButton> DebugMenuBase::CreateButton(const std::string& title, Action onClick) {
  const Ref<DebugButton> button = Instantiate(debugButtonTemplate, Owner());
  button->Setup(title, WhileAlive(std::move(onClick)));
  elements.push_back(button->Owner());
  return button;
}

Ref<DebugInput> DebugMenuBase::CreateInput(const std::string& title, std::function<void(int)> onChanged,
                                           std::function<int()> getValue) {
  const Ref<DebugInput> input = AddInput();
  // Copies what it needs, since it runs at keystrokes after this method has returned.
  const auto onText = [=](const std::string& text) {
    CheckValueChanged(ParseInt(text), *input, onChanged, getValue);
  };
  input->Setup(title, ToText(getValue()), onText, getValue);
  return input;
}

Ref<DebugInput> DebugMenuBase::CreateFloatInput(const std::string& title,
                                                std::function<void(float)> onChanged,
                                                std::function<float()> getValue) {
  const Ref<DebugInput> input = AddInput();
  const auto onText = [=](const std::string& text) {
    CheckValueChanged(ParseFloat(text), *input, onChanged, getValue);
  };
  // The getter is not passed on: Setup takes one that returns int, which would cut 1.5 to 1.
  input->Setup(title, ToText(getValue()), onText);
  return input;
}

Ref<DebugInput> DebugMenuBase::CreateTextInput(const std::string& title,
                                               std::function<void(const std::string&)> onChanged,
                                               const std::function<std::string()>& getValue) {
  const Ref<DebugInput> input = AddInput();
  input->Setup(title, getValue(), std::move(onChanged));
  return input;
}

void DebugMenuBase::ClickedToggleActive() {
  isActive = !isActive;
  for (const Ref<SceneObject>& element : elements) {
    // The toggle button stays, or no tap could unfold the menu. The second test serves a menu
    // without a toggle: a field has no DebugButton either, and two nulls comparing equal would
    // leave it out of the folding.
    if (element->Get<DebugButton>() != debugButton || !debugButton) {
      element->SetActive(isActive);
    }
  }
  canvasGroup->alpha = isActive || !isHidden ? 1 : 0;
}

void DebugMenuBase::OnCreate() {
  canvasGroup = Get<CanvasGroup>();
  if (debugButtonTemplate) {
    debugButtonTemplate->Owner()->SetActive(true);
    debugButton = CreateButton("Toggle debug menu", [this] { ClickedToggleActive(); });
  }
  debugInputTemplate->Owner()->SetActive(true);
  CreateAllInputs();
  debugInputTemplate->Owner()->SetActive(false);
  if (debugButtonTemplate) {
    debugButtonTemplate->Owner()->SetActive(false);
  }
  // The call below flips this to true, so the menu starts unfolded, with its entries and alpha in
  // step. Being virtual, it runs a derived class's override too.
  isActive = false;
  ClickedToggleActive();
}

Ref<DebugInput> DebugMenuBase::AddInput() {
  const Ref<DebugInput> input = Instantiate(debugInputTemplate, debugInputTemplate->Owner()->Parent());
  elements.push_back(input->Owner());
  return input;
}
