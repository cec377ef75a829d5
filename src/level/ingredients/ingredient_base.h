#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "level/content/content_ids.h"
#include "level/creature/ingredient_prize_contribution.h"
#include "level/ingredients/ingredient_position.h"

class BubbleObject;
class Camera;
class Canvas;
class RigidBody;
class SetPSColors;
class Sprite;
class UI_Ingame;

/// An ingredient: how it is unlocked, what it gives the Brewlet, and how it is worked. The shelf
/// calls GrabIngredient; the subclass plays its mini-game and calls EndedIngredient once the
/// ingredient is in the pot. It is known everywhere by its object's name, and that object has a rigid
/// body and a SetPSColors.
class IngredientBase : public Component {
 public:
  /// Which of the in-level display's bars it is worked under.
  enum class ProgressBar { Ingredient, Cauldron, Hidden };

  void Describe(Fields& fields) override;

  /// Whether it is ever locked.
  virtual bool IsUnlockableAnyType() const;
  /// The name of its icon, without the folder, as analytics know it; its own name when it has no icon.
  std::string IconName() const;
  virtual bool ShowProgressBar() const { return true; }
  /// Counts only where ShowProgressBar holds.
  virtual ProgressBar ProgressBarKind() const { return ProgressBar::Ingredient; }
  /// Tints its particles and meshes in its texture style.
  virtual void SetColors(int splatmapChannel);
  virtual bool IsDone() const { return isDone; }
  /// The start of the mini-game, which a subclass calls from its GrabIngredient.
  virtual void StartedIngredient() = 0;
  /// `released` is called if it goes back to the shelf, `completed` once it is in the pot.
  virtual void GrabIngredient(Action released, Action completed);
  virtual void SetBrewletIdx(int v) { brewletIdx = v; }
  virtual void ReleasedIngredient();
  virtual void EndedIngredient();
  virtual void MovePosition(Vec3 position);
  /// To a way-point of the level, turning as the way-point is turned.
  virtual void Move(IngredientPosition position, Action onArrival);
  /// With the timing of a way-point but to another place, without turning.
  virtual void Move(IngredientPosition position, Vec3 overridePosition, Action onArrival);

  bool IsUnlocked() const;
  void UpdateProgressUI(float progress);
  /// Offers a video. Never answers while the funnel offers none.
  void UnlockWithRV(std::function<void(bool)> onResult);

  /// The model's local pose in a reward popup.
  Vec3 rewardPositoin;
  Vec3 rewardRotation;
  /// Locked until it is won.
  bool isUnlockable = false;
  bool isPurchasable = false;
  bool isUnlockWithRV = false;
  int crystalPurchasePrice = 0;
  IngredientPrizeContribution prizeContribution;
  IngredientTextureId ingredientTextureId;
  /// What bubbles in the pot after it; may be empty.
  Ref<BubbleObject> bubbleEffect;
  std::shared_ptr<Sprite> icon;

  Ref<RigidBody> rb;
  // The tags that the shelf hangs on it.
  Ref<Canvas> lockCanvas;
  Ref<Canvas> unlockRVCanvas;
  Ref<Canvas> newIngredientCanvas;
  Ref<Canvas> rarityCanvas;
  /// The saved Brewlet that a BrewletIngredient stands for.
  int brewletIdx = 0;

 protected:
  void OnCreate() override;

  Ref<SetPSColors> setPsColors;
  Action onRelease;
  Action onComplete;
  bool isDone = false;
  Ref<Camera> cam;
  Ref<UI_Ingame> ingame;

 private:
  void ShowTags(bool shown);
};
