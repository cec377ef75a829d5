/*
 * Turns the player's level and currencies into the short texts that the base class puts in its
 * label.
 */
#include "foundation/localization/text_data_displayer.h"

namespace {

std::string Abbreviated(int count) {
  // 10000 is still shown in full, 10001 becomes "10k" and 12999 becomes "12k", as the division
  // drops the rest.
  return count > 10000 ? ToText(count / 1000) + "k" : ToText(count);
}

}  // namespace

std::string TextDataDisplayer::GetValue(Values value) const {
  switch (value) {
    case Values::SelectedLevelNumber:
      return ToText(PlayerData::SelectedLevelIdx() + 1);
    case Values::Rocks:
      return Abbreviated(PlayerData::Rocks());
    case Values::Wood:
      return Abbreviated(PlayerData::Wood());
    case Values::ManaCrystals:
      return Abbreviated(PlayerData::ManaCrystals());
  }
  return "";
}
