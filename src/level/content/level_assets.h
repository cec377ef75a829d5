#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_asset_custom.h"
#include "garden/buildings/building_type.h"
#include "garden/grid/cell_type.h"
#include "level/content/ingredient_group.h"
#include "level/content/level_funnel.h"

class AnimationController;
class ArrowObject;
class Canvas;
class FloatingText;
class GameController;
class GardenBrewlet;
class GardenBuildingCanvas;
class GardenEggCanvas;
class GardenManaTreeCanvas;
class GardenPOI;
class GardenProgressBar;
class GardenSuperCreature;
class GroupedIngredients;
class GroupedWands;
class LevelSegment;
class LevelSequence;
class Material;
class UpgradeObject;
class UpgradePortalCanvas;
class WaterPfx;
class WaterPfxMultiPos;

/// The catalogue of play: levels, ingredients, loot, and the templates that a brew and the garden
/// instantiate. A search gives the first match, or nothing.
class LevelAssets : public SingletonAssetCustom<LevelAssets> {
 public:
  struct IngredientLootTier {
    std::vector<IngredientId> ingredients;

    void Describe(Fields& fields);
  };

  struct BuildingLootTier {
    BuildingType buildingType = BuildingType::treeWithSwing;
    std::vector<IngredientId> ingredients;

    void Describe(Fields& fields);
  };

  struct RVChestLootTier {
    bool giveWand = false;
    WandId wand;
    int rocks = 0;
    int wood = 0;
    int crystals = 0;

    void Describe(Fields& fields);
    bool CanGiveWand() const;
  };

  struct LevelFunnelData {
    std::string funnelName;
    Ref<LevelFunnel> funnel;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  void Init() override { OnValueChanged(); }
  /// Reloads the three folders of templates and resolves the funnel in play.
  void OnValueChanged() override;

  const LevelFunnelData* CurrentLevelFunnelData() const;
  /// The funnel in play.
  static Ref<LevelFunnel> Funnel();

  static Ref<IngredientBase> GetIngredient(const std::string& id);
  static const IngredientGroup* GetIngredientGroupFromIngredient(const std::string& ingredientId);
  static const IngredientGroup* GetIngredientGroup(const std::string& id);
  static Ref<GardenPOI> GetPOI(CellType cellType);

  /// The first ingredients of the table that the player has yet to win.
  std::vector<IngredientId> GetIngredientLoot(int lootCount) const;
  std::vector<IngredientId> GetBuildingLoot(int lootCount, BuildingType buildingType) const;
  /// The tiers are handed out in turn: this advances the saved index.
  const RVChestLootTier& GetRVChestLootTier() const;

  static Ref<Level> GetLevelFromResources(const std::string& aName);
  static Ref<Level> GetLevel(int aLevelIndex);
  static Ref<Level> GetLevel(const std::string& aLevelName);
  static int GetAmountOfLevels();
  /// These two ignore case, and give the first entry for an unknown name.
  static Ref<LevelSegment> GetLevelSegment(const std::string& segmentName);
  static Ref<LevelSequence> GetLevelSequence(const std::string& sequenceName);

  static std::vector<std::string> UnlockableIngredients();
  static std::vector<std::string> PurchasableIngredients();
  static std::vector<std::string> IngredientNames();
  static std::vector<std::string> IngredientGroupNames();
  // For authoring tools; each reloads the catalogue first.
  static std::vector<std::string> LevelNames();
  static std::vector<std::string> LevelNamesWithGroups();
  static std::vector<std::string> LevelSegmentNames();
  static std::vector<std::string> LevelSegmentNamesWithGroups();
  static std::vector<std::string> LevelSequenceNames();
  static std::vector<std::string> LevelSequenceNamesWithGroups();

  /// Logs an error for each contribution that does not resolve and each body that lacks a location.
  void ValidateStuff() const;

  Ref<Level> cleanLevelPrefab;
  std::vector<Ref<LevelSegment>> levelSegments;
  std::vector<Ref<LevelSequence>> levelSequences;
  std::vector<Ref<Level>> levels;
  std::vector<Ref<IngredientBase>> ingredients;
  std::vector<IngredientGroup> ingredientGroups;
  std::vector<IngredientLootTier> ingredientLootTable;
  std::vector<BuildingLootTier> buildingLootTable;
  std::vector<RVChestLootTier> rvChestLootTable;
  int chestCrystalRewardAmount = 10;
  int chestRVCrystalRewardAmount = 100;
  std::string SelectedLevelFunnelId;
  std::vector<LevelFunnelData> funnelDataList;
  std::vector<std::string> levelFunnelNames;

  // The brewing table.
  Ref<GroupedIngredients> groupedIngredientsPrefab;
  Ref<GroupedWands> groupedWandsPrefab;
  Ref<GameController> gameController;
  std::shared_ptr<Material> shapeMaterial;
  Ref<WaterPfx> waterPfx;
  Ref<WaterPfxMultiPos> waterPfxMultiPos;
  Ref<WaterPfx> waterPfxSingle;
  Ref<Canvas> lockCanvas;
  Ref<Canvas> rarityCanvas;
  Ref<Canvas> newTagCanvas;
  Ref<Canvas> unlockRVCanvas;
  std::shared_ptr<AnimationController> waveWandAnimController;

  // The garden.
  Ref<GardenBrewlet> gardenBrewlet;
  Ref<GardenSuperCreature> gardenSuperCreature;
  Ref<GardenPOI> shrubPOI;
  Ref<GardenPOI> flowerbedPOI;
  Ref<GardenPOI> buriedTreasurePOI;
  Ref<GardenPOI> hiddenBuildingPOI;
  Ref<GardenPOI> buildingPOI;
  Ref<GardenPOI> multiCellPOI;
  Ref<GardenPOI> manaTreePOI;
  Ref<GardenPOI> portalPOI;
  Ref<GardenPOI> portalGemPOI;
  Ref<GardenPOI> cauldronPOI;
  Ref<GardenPOI> eggPOI;
  Ref<UpgradePortalCanvas> upgradePortalRVCanvas;
  Ref<GardenBuildingCanvas> buildingCanvas;
  Ref<GardenManaTreeCanvas> manatreeClaimCanvas;
  Ref<GardenEggCanvas> gardenEggCanvas;
  Ref<ArrowObject> tapGardenCauldronCanvas;
  Ref<GardenProgressBar> gardenProgressBar;
  Ref<ArrowObject> clickArrow;
  Ref<UpgradeObject> clickUpgrade;
  Ref<FloatingText> floatingText;
};
