#pragma once

#include "foundation/save/player_data.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_poi.h"
#include "garden/screens/garden_target_arrows.h"
#include "garden/screens/ui_garden.h"
#include "level/content/mesh_assets.h"
#include "support/saved_brewlets.h"
#include "support/scene_test.h"

/// The real scenes and catalogues with no window, and an open garden of 5 by 6 empty cells.
class GardenTest : public SceneTest {
 protected:
  GardenTest();

  /// Closes the garden, lets that much time pass, and opens it again.
  void Reopen(double secondsAway = 0);
  /// Moves the wall clock alone.
  static void ShiftClock(double seconds);
  /// From now on each video rewards at once.
  static void GrantVideos();

  Ref<GardenPOI> AddShrub(Vec2Int cell, float seconds = 10, ShrubType type = ShrubType::TallGrass,
                          Vec2Int size = Vec2Int(1));
  /// Two cells square.
  Ref<GardenPOI> AddPlot(Vec2Int cell, const std::string& record = "");
  /// A new common Brewlet, dropped there.
  Ref<GardenBrewlet> Drop(Vec2Int cell);
  static void RunUntil(Ref<GardenBrewlet> brewlet, BrewletState state);

  template <class Kind>
  Ref<Kind> At(Vec2Int cell) const {
    return garden->GetGardenPOI(cell).As<Kind>();
  }
  CellType TypeAt(Vec2Int cell) const { return garden->grid.GetCell(cell)->cellType; }

  Ref<GardenController> garden;
};
