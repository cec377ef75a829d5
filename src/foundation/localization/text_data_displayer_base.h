#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "foundation/common/custom_behaviour.h"
#include "foundation/localization/localization.h"
#include "foundation/save/player_data.h"

/// Fills the label on its object from a format text and values named by the enum T, and again whenever
/// the player's data changes.
template <class T>
class TextDataDisplayerBase : public CustomBehaviour {
 public:
  void Describe(Fields& fields) override {
    fields.Value("updateOnPlayerDataChanges", updateOnPlayerDataChanges);
    fields.Value("values", values);
    fields.Value("formattingText", formattingText);
    fields.Value("localizerId", localizerId);
  }

  void OnValueChanged() override {
    Localize();
    SetText(formattingText);
  }

  void DataChanged() {
    if (updateOnPlayerDataChanges) {
      DataChangedForce();
    }
  }

  void DataChangedForce() {
    Localize();
    std::vector<std::string> texts;
    for (const T value : values) {
      texts.push_back(GetValue(value));
    }
    SetText(formattingText.empty() && !texts.empty() ? texts.front() : FormatList(formattingText, texts));
  }

  void SetText(std::string text) {
    if (!label) {
      label = Get<Label>();
    }
    label->SetText(std::move(text));
  }

  bool updateOnPlayerDataChanges = true;
  /// In the order of the format text's places.
  std::vector<T> values;
  /// With none, the first value is shown by itself.
  std::string formattingText;
  /// When set, the text of this id takes the place of `formattingText`.
  std::string localizerId;

 protected:
  virtual std::string GetValue(T value) const = 0;

  /// A label with no values is never refreshed, so it gets its text here.
  void OnCreate() override {
    if (values.empty() && !(localizerId.empty() && formattingText.empty())) {
      OnValueChanged();
    }
  }

  void OnEnable() override {
    if (values.empty()) {
      updateOnPlayerDataChanges = false;
    }
    subscription = PlayerData::OnValueChanged.Add(WhileAlive([this] { DataChanged(); }));
    DataChanged();
  }

  void OnDisable() override { PlayerData::OnValueChanged.Remove(subscription); }

 private:
  void Localize() {
    if (!localizerId.empty()) {
      formattingText = Localization::GetString(localizerId);
    }
  }

  Ref<Label> label;
  EventToken subscription{};
};
