#pragma once

#include <string>
#include <vector>

#include "foundation/camera/camera_positions.h"
#include "foundation/common/custom_save_load_behaviour.h"
#include "level/content/content_ids.h"

class Animator;
class BubbleObject;
class Cauldron;
class GroupedIngredients;
class GroupedWands;
class IngredientAnimation;
class IngredientBase;
class Liquid;
class MagicManual;
class MoveSpoon;
class ParticleEmitter;
class PrizeBody;
class RockManual;
class Wand;
class WandAnimation;
struct IngredientPrizeContribution;

/// One brew, from the first shelf to the hatched Brewlet. For each group a shelf comes in, and what
/// is picked from it is worked and stirred in; then a wand is chosen and waved. Each step hands over
/// to the next through a callback, a few after a fixed delay: the level has no frame hook.
class Level : public CustomSaveLoadBehaviour {
 public:
  enum class LevelSteps { Ingredient, Stir, Prize, TapWand };

  /// What the in-level display is told of the brew's progress.
  struct LevelStep {
    int groupIdx = 0;
    LevelSteps levelStep = LevelSteps::Ingredient;
  };

  /// A group of the catalogue, and how many of its ingredients go into the pot.
  struct IngredientGroupData {
    void Describe(Fields& fields);

    /// The templates, in the group's order.
    std::vector<Ref<IngredientBase>> Ingredients();
    std::vector<Ref<IngredientBase>> GetIngredientsOnPage(int pageIdx);

    IngredientGroupId id;
    int ingredientsToAddCount = 2;
  };

  static constexpr int kIngredientsPerPage = 3;

  /// The newest level that is still alive.
  static Ref<Level> Current();

  void Describe(Fields& fields) override;

  /// Null once the last group has ended.
  IngredientGroupData* CurrentIngredientGroup();
  /// Whether the last group has all its ingredients.
  bool IsComplete() const;
  /// Pages of `kIngredientsPerPage`. Nothing turns them: the shelf scrolls, and the page index stays 0.
  int IngredientGroupTotalPages();
  bool CanNextPage();
  bool CanPrevPage() const { return ingredientGroupPageIdx > 0; }

  /// Called once the level is placed. Its creation has already built all that it needs.
  void Load() {}
  void StartLevel();
  /// The ingredient is in the pot: records it and brings the wand to stir it in.
  void EndedIngredient(Ref<IngredientBase> ingredient);
  /// For stations that need the table: moves the shelf back, and onto the table again.
  void MoveOutIngredientGroup(Action action = {});
  void MoveInIngredientGroup(Action action = {});
  /// Places the player's cauldron, in place of the one that is there (a merge level keeps its own), and
  /// fits the liquid and the cameras that draw into it to the cauldron.
  void SetCauldron();
  /// Switches the liquid, and the cameras that draw into it.
  void ToggleRTCameras(bool on);

  bool isBrewletMergeLevel = false;
  /// The main menu hands out the next cauldron before this level.
  bool tempUnlockCauldron = false;
  /// The parent of the hatched Brewlet; hidden until then.
  Ref<Animator> prizeAnim;
  Ref<PrizeBody> prize;
  Ref<ParticleEmitter> prizeSmoke;
  /// The look of the liquid before any ingredient.
  IngredientTextureId baseTextureId;
  std::vector<IngredientGroupData> ingredientGroups;
  Ref<SceneObject> cauldronPivot;
  Ref<MoveSpoon> wand;
  Ref<SceneObject> pourArea;
  Ref<Liquid> liquid;
  Ref<IngredientAnimation> ingredientAnimation;
  Ref<WandAnimation> wandAnimation;
  /// Authored on a merge level; any other level gets the player's on its first frame.
  Ref<Cauldron> cauldron;
  Ref<MagicManual> magicManual;
  /// May be empty.
  Ref<RockManual> rockManual;
  Ref<Animator> endScreenRays;

  /// Equals the number of groups once the last has ended.
  int currentIngredientGroupIdx = 0;
  /// How many of the current group are stirred in.
  int currentIngredientIdx = 0;
  Ref<GroupedIngredients> groupedIngredients;
  Ref<GroupedWands> groupedWands;
  /// Always 0; see `IngredientGroupTotalPages`.
  int ingredientGroupPageIdx = 0;
  Ref<BubbleObject> currentBubbleObjectColor;
  Ref<BubbleObject> currentBubbleObjectFeature;
  Ref<ParticleEmitter> wandBubblesFirstTap;
  Ref<ParticleEmitter> wandBubblesSecondTap;
  int savedBrewletId = 0;
  int manaCrystalsEarned = 10;
  Ref<ParticleEmitter> trailSmoke;
  std::vector<std::string> addedIngredients;
  /// On a merge level, the saved Brewlets that went in.
  std::vector<int> addedBrewletIds;

 private:
  /// What is still needed of an ingredient after the stir, which destroys it.
  struct StirredIngredient {
    bool isColor = false;
    bool isFeature = false;
    Ref<BubbleObject> bubbleEffect;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  /// The camera's pose while a shelf is offered.
  CameraPositions::CameraPosition TableView() const;
  void SetCameraSettings(const std::string& cameraName);
  void SetLevelStep(LevelSteps step) const;

  // The groups: level_groups.cpp.
  void CreateIngredientGroup(int pageIdx);
  void OpenShelf();
  void StartStir(const StirredIngredient& ingredient);
  void EndedStir(const StirredIngredient& ingredient);
  void AskForMore(const StirredIngredient& ingredient);
  void GoToNextPageAndIngredientGroup(const StirredIngredient& ingredient);
  void EndedIngredientGroup();
  void ShelfHasLeft();
  void StartNextGroup();

  // The wand: level_wand.cpp.
  void OfferWands();
  void ChoseWand(Ref<Wand> selected);
  void PutWandAtWavePosition();
  void StartWaveWand();
  void EndedWave();

  // The hatch: level_prize.cpp.
  void Hatch();
  void CreatePrize();
  void CreateBrewedPrize();
  void CreateMergedPrize();
  /// With a name and an icon.
  void SavePrize(const std::vector<IngredientPrizeContribution>& contributions, int tier);

  static Ref<Level> current;
};
