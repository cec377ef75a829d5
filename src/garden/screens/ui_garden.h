#pragma once

#include <memory>
#include <vector>

#include "foundation/screens/ui_panel.h"

class BrewletElement;
class Button;
class GardenProgressBar;
class GardenTargetArrows;
class Label;
class ScrollView;
class StackLayout;
class UI_ManacrystalCollected;
struct SavedBrewlet;

/// The screen over the garden: the bar of Brewlets that are in neither world, the counters, the arrows to
/// what is out of view, and the buttons for the boost, the other world, the bestiary and the main menu.
class UI_Garden : public UI_Panel {
 public:
  /// Empty when the screen controller has none.
  static Ref<UI_Garden> Panel();
  /// Closes the garden, and brings the main menu and its waiting level back.
  static void LeaveGarden();
  /// Takes back the request, made on the way here, to hide the floating ad.
  static void AllowFloatingAd();

  static Ref<GardenProgressBar> AddProgressBar();
  static void RemoveProgressBar(Ref<GardenProgressBar> bar);
  static bool HasBuriedTreasure();

  void Describe(Fields& fields) override;

  using UI_Panel::Close;
  void Close(Action onComplete) override;
  void OpenAnimationComplete() override;

  void ClickedIncreaseWorkerSpeed();
  void ClickedToggleWorld();
  void ClickedBackToMain();
  void ClickedBeastiary();
  void ToggleBeastiaryNewTag();

  // The creature bar: ui_garden_bar.cpp.
  /// Adds the entries of Brewlets that have come back from the garden.
  void AddMissingBrewlets();
  /// Its Brewlet has gone into the garden.
  void RemoveElement(Ref<BrewletElement> element);
  void UpdateLayoutGroup();
  void ShowBar(bool shown);
  /// Whether a Brewlet that is carried there is taken back, even while the bar is hidden.
  bool IsOverBar(Vec2 pixel);

  Ref<GardenTargetArrows> targetArrows;
  Ref<UI_ManacrystalCollected> ManaCrystalCollectPfx;
  std::vector<Ref<BrewletElement>> brewletElements;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void UpdatedWorkerSpeed();
  void SetBackButtonCTA();

  Ref<ScrollView> ScrollRect();
  void FillBar();
  static std::vector<std::shared_ptr<SavedBrewlet>> UnplacedBrewlets();
  Ref<BrewletElement> AddBrewletElement(const std::shared_ptr<SavedBrewlet>& savedBrewlet);
  void GrowIn(Ref<BrewletElement> element);
  void ToggleScrollRect();

  Ref<StackLayout> scrollGroup;
  Ref<GardenProgressBar> gardenProgressBarTemplate;
  Ref<BrewletElement> brewletElementTemplate;
  /// Has the flag "NoTasks".
  Ref<Animator> backButton;
  Ref<Button> increaseWorkerSpeedBtn;
  Ref<Label> increaseWorkerSpeedBtnTxt;
  Ref<SceneObject> beastiaryNewTag;
  Ref<SceneObject> newWorldButton;

  static inline Ref<UI_Garden> _panel;
  Ref<ScrollView> scrollRect;
  Ref<Button> newWorldButtonComponent;
  std::vector<Ref<GardenProgressBar>> progressBars;
  EventToken workSpeedSubscription{};
};
