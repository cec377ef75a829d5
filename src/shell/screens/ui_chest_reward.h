#pragma once

#include <string>
#include <vector>

#include "foundation/screens/ui_popup.h"
#include "level/content/content_ids.h"

class Cauldron;
class Label;
class ParticleEmitter;

/// A chest that opens on new ingredients or a new wand. From it the player goes back to the garden, or on to
/// the main menu.
class UI_ChestReward : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  /// With no ingredients the popup stays closed.
  void ShowIngredientReward(const std::vector<IngredientId>& prizeIngredients, Ref<Cauldron> cauldronPrize,
                            int crystalPrize);
  /// Also unlocks the wand.
  void ShowWandReward(const std::string& wandName);

  void ClickOpenChest();
  void ClickedCollect();
  void MainMenu();

  using UI_Popup::Close;
  void Close(Action onComplete) override;
  void OpenAnimationComplete() override;

 private:
  void OpenWithClosedChest();
  Routine RevealPrizes();
  void RevealWand();
  void ShowExits(bool shown);
  /// Closes the popup, by way of the rate-us or the interstitial hook.
  void Leave(const Action& onClosed);

  /// Has the state "Opening Chest".
  Ref<Animator> chestAnimator;
  /// One for each prize; a wand goes under the first.
  std::vector<Ref<SceneObject>> rewardPivots;
  Ref<SceneObject> openButton;
  Ref<SceneObject> collectButton;
  Ref<SceneObject> mainMenuButton;
  Ref<SceneObject> mask;
  Ref<Label> bannerTitle;
  Ref<ParticleEmitter> openChestFX;
  Ref<ParticleEmitter> chestGlow;
  /// Has a badge for each rarity.
  Ref<SceneObject> rarity;

  std::vector<Ref<SceneObject>> shownPrizes;
  std::vector<IngredientId> unlockPrize;
  std::string unlockWandName;
  bool isUnlockWand = false;
  Ref<Cauldron> prizeCauldron;
  int prizeCrystals = 0;
  bool showRateUs = false;
};
