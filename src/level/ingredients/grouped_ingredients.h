#pragma once

#include <vector>

#include "level/content/ingredient_group.h"
#include "level/ingredients/scrolling_shelf.h"

class IngredientBase;

/// The shelf of one ingredient group. It tags what is rare, new or locked, sells what is for sale,
/// and hands the picked ingredient to its mini-game.
class GroupedIngredients : public ScrollingShelf {
 public:
  /// Places the group's ingredients from that page on, the unlocked ones first.
  void Setup(const IngredientGroup& group, int pageIdx);
  /// Places the saved Brewlets of a tier that are not in the pot yet.
  void SetupBrewletMerge(int tier);
  /// Hangs fresh tags and takes picks.
  void StartGroup();
  /// Whether anything is left that the player could pick, now or after unlocking it here.
  bool HasAnythingToPick() const;

  IngredientGroup ingredientGroup;
  /// An entry goes empty when the stir destroys its ingredient.
  std::vector<Ref<IngredientBase>> ingredients;

 private:
  void Touch(Ref<SceneObject> object) override;
  void ForgetTouched() override;
  void DragTouched() override;
  void TapTouched() override;

  void GrabIngredient(Ref<IngredientBase> ingredient);

  Ref<IngredientBase> touchedIngredient;
};
