#pragma once

#include "foundation/localization/text_data_displayer_base.h"

enum class TextDataValues { SelectedLevelNumber, Rocks, Wood, ManaCrystals };

/// Shows the level's number or the player's currencies. Amounts above 10000 are cut to thousands: "12k".
class TextDataDisplayer : public TextDataDisplayerBase<TextDataValues> {
 public:
  using Values = TextDataValues;

  void ForceUpdate() { DataChangedForce(); }

 private:
  std::string GetValue(Values value) const override;
};
