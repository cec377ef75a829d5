#pragma once

#include <vector>

#include "foundation/screens/ui_popup.h"

class Button;
class Image;
class Label;
class ParticleEmitter;

/// Presents the hatched Brewlet, offers doubled crystals for a video, and leads on to the garden.
class UI_GameOver : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  void ClickedDoubleCrystals();
  void ClickedNextLevel();
  void ClickedRetry();
  void UpdateCrystals2XRVButtonState(bool isRvReady);
  /// A timer may call it; the popup keeps its own time.
  void SetShowTime() {}

 private:
  static constexpr int kLevelReward = 10;

  void OnEnable() override;
  void OnFrame() override;

  Routine Present();
  Routine OfferNext();
  /// The video was watched: twice the crystals are collected.
  void DoubleReward();
  void ShowBrewlet();
  void ShowIngredients(const std::vector<std::string>& names);
  void Leave();

  Ref<SceneObject> bg;
  Ref<SceneObject> winPivot;
  Ref<SceneObject> losePivot;
  Ref<SceneObject> emojiSpeechBubble;
  Ref<Label> brewletName;
  Ref<Label> brewletTribe;
  Ref<Button> nextButton;
  Ref<Button> crystals2XRVButton;
  Ref<ParticleEmitter> gemPfx;
  Ref<ParticleEmitter> heartPfx;
  /// The counter, with a label and a UI_ManacrystalCollected.
  Ref<SceneObject> manaCrystals;
  /// May be empty.
  Ref<Image> ingredientIconTemplate;

  /// The crystals that are shown being collected.
  int reward = kLevelReward;
  std::vector<Ref<Image>> ingredientIcons;
};
