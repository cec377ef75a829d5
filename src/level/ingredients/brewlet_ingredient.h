#pragma once

#include "foundation/save/player_data.h"
#include "level/ingredients/carried_ingredient.h"

class PrizeBody;

/// A saved Brewlet on the shelf of a merge level.
class BrewletIngredient : public CarriedIngredient {
 public:
  void SetBrewletIdx(int v) override;

  /// Empty for a Brewlet with no body.
  Ref<PrizeBody> prizeBody;

 private:
  void LoadData(const PlayerData::SavedBrewlet& savedData);
};
