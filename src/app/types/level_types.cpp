/*
 * Names 54 level types to the TypeRegistry in one function, run by RegisterGameTypes after the
 * foundation's types and before the shell's. Blank lines part the list into seven groups: content,
 * flow, ingredients, stations, liquid, wand and the creatures of the screens. The groups mostly
 * follow the folders of the includes, but a few types stand elsewhere than their path suggests.
 * Within a group the order is not alphabetical, so search for a type before adding it.
 */
#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "level/content/curve_manager.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"
#include "level/content/level_segment.h"
#include "level/content/level_sequence.h"
#include "level/content/mesh_assets.h"
#include "level/content/mesh_object.h"
#include "level/content/vertex_mesh_at_positions.h"
#include "level/creature/brewlet_images.h"
#include "level/creature/game_over_brewlet_spin.h"
#include "level/creature/prize_body.h"
#include "level/creature/prize_feature.h"
#include "level/flow/cauldron.h"
#include "level/flow/cauldron_smoke.h"
#include "level/flow/level.h"
#include "level/flow/magic_manual.h"
#include "level/flow/physics_editor.h"
#include "level/flow/rock_manual.h"
#include "level/ingredients/brewlet_ingredient.h"
#include "level/ingredients/drop_ingredient.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/ingredients/slicer/sliceable.h"
#include "level/ingredients/stations/cutting_ingredient.h"
#include "level/ingredients/stations/grate_ingredient.h"
#include "level/ingredients/stations/knife.h"
#include "level/ingredients/stations/landing_splash.h"
#include "level/ingredients/stations/melt_clipping_plane.h"
#include "level/ingredients/stations/melt_ingredient.h"
#include "level/ingredients/stations/mortar_breakable.h"
#include "level/ingredients/stations/mortar_ingredient.h"
#include "level/ingredients/stations/mortar_wall.h"
#include "level/ingredients/stations/pour_ingredient.h"
#include "level/ingredients/stations/pour_ps.h"
#include "level/ingredients/stations/scoop_ingredient.h"
#include "level/ingredients/stations/slice_object.h"
#include "level/ingredients/stations/station_hint.h"
#include "level/ingredients/stations/table_shadow.h"
#include "level/liquid/bubble_object.h"
#include "level/liquid/color_styles.h"
#include "level/liquid/liquid.h"
#include "level/liquid/liquid_map_camera.h"
#include "level/liquid/set_material.h"
#include "level/liquid/set_ps_colors.h"
#include "level/liquid/water_bouancy.h"
#include "level/liquid/water_pfx.h"
#include "level/liquid/water_pfx_multi_pos.h"
#include "level/wand/free_stir.h"
#include "level/wand/grouped_wands.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wand.h"
#include "level/wand/wand_animation.h"
#include "level/wand/wand_magic.h"
#include "level/wand/wave_wand.h"

void RegisterLevelTypes() {
  // Eight types from the content folder and two prize types from the creature folder.
  TypeRegistry::Add<CurveManager>();
  TypeRegistry::Add<LevelAssets>();
  TypeRegistry::Add<LevelFunnel>();
  TypeRegistry::Add<LevelSegment>();
  TypeRegistry::Add<LevelSequence>();
  TypeRegistry::Add<MeshAssets>();
  TypeRegistry::Add<MeshObject>();
  // PrizeBody and PrizeFeature are registered with the content, apart from the other two creature
  // types, which close the list.
  TypeRegistry::Add<PrizeBody>();
  TypeRegistry::Add<PrizeFeature>();
  TypeRegistry::Add<VertexMeshAtPositions>();

  // The flow folder, six types.
  TypeRegistry::Add<Level>();
  TypeRegistry::Add<Cauldron>();
  TypeRegistry::Add<CauldronSmoke>();
  TypeRegistry::Add<MagicManual>();
  TypeRegistry::Add<RockManual>();
  TypeRegistry::Add<PhysicsEditor>();

  // The headers that lie directly in the ingredients folder, four types. Those in its stations and
  // slicer folders follow in the next group.
  TypeRegistry::Add<GroupedIngredients>();
  TypeRegistry::Add<IngredientAnimation>();
  TypeRegistry::Add<DropIngredient>();
  TypeRegistry::Add<BrewletIngredient>();

  // The stations folder, fifteen types, and then one from the slicer folder.
  TypeRegistry::Add<CuttingIngredient>();
  TypeRegistry::Add<GrateIngredient>();
  TypeRegistry::Add<Knife>();
  TypeRegistry::Add<LandingSplash>();
  TypeRegistry::Add<MeltClippingPlane>();
  TypeRegistry::Add<MeltIngredient>();
  TypeRegistry::Add<MortarBreakable>();
  TypeRegistry::Add<MortarIngredient>();
  TypeRegistry::Add<MortarWall>();
  TypeRegistry::Add<PourIngredient>();
  // Spelt with a small s, unlike SetPSColors in the liquid group; the compiler tells the two
  // spellings apart.
  TypeRegistry::Add<PourPs>();
  TypeRegistry::Add<ScoopIngredient>();
  TypeRegistry::Add<SliceObject>();
  TypeRegistry::Add<StationHint>();
  TypeRegistry::Add<TableShadow>();
  // Comes from ingredients/slicer and is a different type from SliceObject above.
  TypeRegistry::Add<Sliceable>();

  // The liquid folder, nine types.
  TypeRegistry::Add<Liquid>();
  TypeRegistry::Add<LiquidMapCamera>();
  TypeRegistry::Add<ColorStyles>();
  TypeRegistry::Add<SetPSColors>();
  TypeRegistry::Add<SetMaterial>();
  TypeRegistry::Add<BubbleObject>();
  TypeRegistry::Add<WaterBouancy>();
  // WaterPfx and WaterPfxMultiPos are separate types with a header each, so each needs its own
  // entry.
  TypeRegistry::Add<WaterPfx>();
  TypeRegistry::Add<WaterPfxMultiPos>();

  // The wand folder, seven types. MoveSpoon and FreeStir belong to it too, though their names do
  // not mention a wand.
  TypeRegistry::Add<Wand>();
  TypeRegistry::Add<WandMagic>();
  TypeRegistry::Add<WandAnimation>();
  TypeRegistry::Add<GroupedWands>();
  TypeRegistry::Add<MoveSpoon>();
  TypeRegistry::Add<FreeStir>();
  TypeRegistry::Add<WaveWand>();

  // The rest of the creature folder, whose prize types were registered at the top.
  TypeRegistry::Add<BrewletImages>();
  TypeRegistry::Add<GameOverBrewletSpin>();
}
