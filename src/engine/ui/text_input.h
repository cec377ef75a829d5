#pragma once

#include <string>

#include "engine/ui/control.h"

class Label;

/// One line that the player types into after tapping it. Enter, or a press elsewhere, ends the typing.
class TextInput : public Control {
 public:
  void Describe(Fields& fields) override;

  const std::string& Text() const { return text; }
  /// Raises `changed` if the text is new, also from inside a listener.
  void SetText(std::string value);
  bool IsEditing() const { return editing; }

  void OnPointerClick(const PointerEvent& event) override;

  Event<const std::string&> changed;
  Event<const std::string&> editEnded;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void TakeKeys();
  void ShowText();

  std::string text;
  Ref<Label> label;
  bool editing = false;
};
