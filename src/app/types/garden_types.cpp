/*
 * Names 37 garden types to the TypeRegistry in one flat list, run by RegisterGameTypes after the
 * shell's types and before the publisher's. The order follows the folders of the includes: agents,
 * buildings, the two headers at the top of the garden folder, points of interest, then screens.
 * Reading the includes and the list side by side is therefore the quickest way to see whether a
 * type has been left out.
 */
#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/agents/garden_super_creature.h"
#include "garden/agents/stamina_bar.h"
#include "garden/buildings/building_mesh.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_cauldron.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/buildings/temporary_garden_cauldron.h"
#include "garden/buildings/tree_object.h"
#include "garden/garden_controller.h"
#include "garden/garden_world_material.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_flowerbed.h"
#include "garden/poi/garden_pool.h"
#include "garden/poi/garden_shrub.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "garden/poi/hidden_building.h"
#include "garden/poi/multi_cell_poi.h"
#include "garden/poi/shrub_object.h"
#include "garden/screens/arrow_object.h"
#include "garden/screens/garden_building_canvas.h"
#include "garden/screens/garden_egg_canvas.h"
#include "garden/screens/garden_inventory.h"
#include "garden/screens/garden_progress_bar.h"
#include "garden/screens/garden_target_arrow.h"
#include "garden/screens/garden_target_arrows.h"
#include "garden/screens/garden_ui_scaler.h"
#include "garden/screens/open_dropped_chest_tutorial.h"
#include "garden/screens/process_canvas.h"
#include "garden/screens/ui_building_process_reward.h"
#include "garden/screens/ui_garden.h"
#include "garden/screens/ui_manacrystal_collected.h"
#include "garden/screens/ui_purchase_building.h"
#include "garden/screens/upgrade_object.h"
#include "garden/screens/upgrade_portal_canvas.h"

void RegisterGardenTypes() {
  // The agents folder, three types.
  TypeRegistry::Add<GardenBrewlet>();
  TypeRegistry::Add<GardenSuperCreature>();
  TypeRegistry::Add<StaminaBar>();
  // The buildings folder, eight types, down to TreeObject.
  TypeRegistry::Add<BuildingMesh>();
  TypeRegistry::Add<GardenBuilding>();
  TypeRegistry::Add<GardenCauldron>();
  TypeRegistry::Add<GardenGemRock>();
  TypeRegistry::Add<GardenManaTree>();
  TypeRegistry::Add<GardenPortal>();
  // The underscore belongs to the type's name, though the header is temporary_garden_cauldron.h.
  TypeRegistry::Add<Temporary_GardenCauldron>();
  TypeRegistry::Add<TreeObject>();
  // These two come from the garden folder itself, not from a folder within it.
  TypeRegistry::Add<GardenController>();
  TypeRegistry::Add<GardenWorldMaterial>();
  // The poi folder, eight types, down to ShrubObject.
  TypeRegistry::Add<GardenBuriedTreasure>();
  TypeRegistry::Add<GardenFlowerbed>();
  TypeRegistry::Add<GardenPool>();
  TypeRegistry::Add<GardenShrub>();
  TypeRegistry::Add<GardenSuperCreatureEgg>();
  TypeRegistry::Add<HiddenBuilding>();
  TypeRegistry::Add<MultiCellPOI>();
  TypeRegistry::Add<ShrubObject>();
  // The screens folder, sixteen types, down to the end of the list.
  TypeRegistry::Add<ArrowObject>();
  TypeRegistry::Add<GardenBuildingCanvas>();
  TypeRegistry::Add<GardenEggCanvas>();
  TypeRegistry::Add<GardenInventory>();
  // No include bears this type's name, and no entry bears the name of process_canvas.h, so the
  // side-by-side reading does not match at this point.
  TypeRegistry::Add<GardenManaTreeCanvas>();
  TypeRegistry::Add<GardenProgressBar>();
  // GardenTargetArrow and GardenTargetArrows are two types with a header each, not a repeated
  // entry.
  TypeRegistry::Add<GardenTargetArrow>();
  TypeRegistry::Add<GardenTargetArrows>();
  TypeRegistry::Add<GardenUIScaler>();
  TypeRegistry::Add<OpenDroppedChestTutorial>();
  TypeRegistry::Add<UI_BuildingProcessReward>();
  TypeRegistry::Add<UI_Garden>();
  TypeRegistry::Add<UI_ManacrystalCollected>();
  TypeRegistry::Add<UI_PurchaseBuilding>();
  TypeRegistry::Add<UpgradeObject>();
  TypeRegistry::Add<UpgradePortalCanvas>();
}
