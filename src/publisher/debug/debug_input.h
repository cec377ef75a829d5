#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Label;
class TextInput;

/// A labelled field of the debug menu.
class DebugInput : public Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  void Describe(Fields& fields) override;

  /// `onChanged` hears each keystroke. With a getter, the field shows its value whenever it is enabled.
  void Setup(const std::string& title, const std::string& value, TextCallback onChanged,
             std::function<int()> getter = nullptr);
  /// Shows the text, without telling `onChanged` of it.
  void OnValueChanged(const std::string& str);

 private:
  void OnEnable() override;

  Ref<TextInput> inputField;
  Ref<Label> titleText;
  std::function<int()> getValue;
  bool isSettingText = false;
};
