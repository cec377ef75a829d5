#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_asset_custom.h"
#include "garden/buildings/building_type.h"
#include "garden/buildings/portal_gems.h"
#include "garden/poi/shrub_type.h"
#include "level/content/prize_color_list.h"

class Cauldron;
class Material;
class Mesh;
class ParticleEmitter;
class PrizeBody;
class PrizeFeature;
class ShrubObject;
class Wand;

/// The catalogue of models and effects: cauldrons, wands, creature parts, and what stands in the
/// garden. A search gives the first match, or nothing.
class MeshAssets : public SingletonAssetCustom<MeshAssets> {
 public:
  struct ShrubMesh {
    std::string name;
    ShrubType shrubType = ShrubType::TallGrass;
    Ref<SceneObject> shrubObj;
    int rockReward = 0;
    int woodReward = 0;

    void Describe(Fields& fields);
  };

  struct Decoration {
    DecorationType decorationType = DecorationType::None;
    Ref<SceneObject> prefab;

    void Describe(Fields& fields);
  };

  struct BuildingBlueprinMesh {
    BuildingBlueprintType bluePrinttype = BuildingBlueprintType::cornerPiece;
    Ref<SceneObject> blueprintObj;

    void Describe(Fields& fields);
  };

  struct BuildingMesh {
    BuildingType buildingType = BuildingType::treeWithSwing;
    Ref<SceneObject> buildingObj;
    /// In cells.
    Vec2Int size;
    int rockCost = 0;
    int woodCost = 0;
    float staminaRegenMultiplier = 1;
    bool isStaminaRegen = false;
    int rockReward = 0;
    int woodReward = 0;
    int crystalReward = 0;
    bool ingredientReward = false;
    // In seconds.
    int contructDuration = 0;
    int processDuration = 160;
    int processCooldown = 30;

    void Describe(Fields& fields);
  };

  /// The meshes of a model, sorted into those to draw and those to collide with, for the helpers below.
  struct MeshData {
    std::string name;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Mesh>> colliderMeshes;
  };

  /// Helpers that build and repair generated children: see mesh_assets_utility.h.
  class Utility;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  void Init() override;
  void OnValueChanged() override;

  /// The first wand for an unknown name.
  static Ref<Wand> GetWand(const std::string& wandName);
  static Ref<PrizeBody> GetPrizeBody(const std::string& bodyName);
  /// The body itself at tier 0, and its grander twin above that.
  static Ref<PrizeBody> GetPrizeBody(const std::string& bodyName, int tier);
  static const PrizeColorList* GetPrizeColor(const std::string& colorName);
  static Ref<PrizeFeature> GetPrizeFeatures(PrizeFeatureLocation featureLocation, PrizeFeatureTheme theme);
  static std::vector<std::string> WandNames();
  static std::vector<std::string> PrizeBodyNames();
  static std::vector<std::string> PrizeColorNames();
  static std::vector<std::string> PrizeFeatureNames();

  static Ref<SceneObject> GetDecoration(DecorationType decorationType);
  static Ref<SceneObject> GetBuildingBluePrint(BuildingBlueprintType bluePrinttype);
  static Ref<SceneObject> GetBuilding(BuildingType buldingType);
  static const BuildingMesh* GetBuildingData(BuildingType buildingType);
  static const ShrubMesh* GetShrubData(ShrubType shrubType);
  // For these four, a missing record is a fault.
  static Ref<SceneObject> GetGardenGemMesh(PortalGems gemType);
  static Vec2Int GetBuildingSize(BuildingType buildingType);
  static Ref<ShrubObject> GetShrub(ShrubType shrubType);
  static Vec2Int GetShrubSize(ShrubType shrubType);

  Ref<ParticleEmitter> wandSpark;
  Ref<ParticleEmitter> wandBubbles_firstTap;
  Ref<ParticleEmitter> wandBubbles_secondTap;
  Ref<ParticleEmitter> breakShrub_Leaves;
  Ref<ParticleEmitter> breakShrub_Wood;
  Ref<ParticleEmitter> breakShrub_Rock;
  Ref<ParticleEmitter> noLootChestPfx;
  Ref<ParticleEmitter> buyBuildingPfx;
  Ref<ParticleEmitter> repairPortalPfx;
  Ref<ParticleEmitter> activatePortalPfx;
  Ref<ParticleEmitter> brewletGroundCircle;
  Ref<ParticleEmitter> brewletGroundPortal;
  /// By cauldron level.
  std::vector<Ref<Cauldron>> cauldrons;
  /// In the order of the tray.
  std::vector<Ref<Wand>> wands;
  std::vector<Ref<PrizeBody>> prizeBodyTypes;
  std::vector<PrizeColorList> prizeColors;
  std::vector<Ref<PrizeFeature>> prizeFeatures;
  std::vector<ShrubMesh> shrubs;
  std::vector<BuildingBlueprinMesh> bluePrints;
  std::vector<BuildingMesh> buildings;
  std::vector<Decoration> decorations;
  /// By the value of PortalGems.
  std::vector<Ref<SceneObject>> gardenGems;
  Ref<SceneObject> claimableChest;
  Ref<SceneObject> claimableChestBuried;
  Ref<SceneObject> claimableChestRV;
  Ref<SceneObject> claimableChestBuriedRV;
  std::shared_ptr<Material> beastiaryBlack;

 private:
  bool isInit = false;
};
