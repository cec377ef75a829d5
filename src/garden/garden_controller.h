#pragma once

#include <functional>
#include <map>
#include <utility>

#include "foundation/singletons/singleton_scene.h"
#include "garden/buildings/building_type.h"
#include "garden/buildings/portal_gems.h"
#include "garden/garden_camera.h"
#include "garden/garden_input.h"
#include "garden/grid/cell_array.h"
#include "garden/grid/garden_grid.h"

class GardenBuilding;
class GardenGemRock;
class GardenPortal;
class GardenSuperCreature;
class GardenSuperCreatureEgg;

/// The garden, which is open exactly while this object is active. Opening it builds the current world from
/// its saved grid, under this object, and catches up with the time that has passed; closing it saves.
class GardenController : public SingletonScene<GardenController> {
 public:
  using InputState = GardenInput::InputState;
  enum class GardenState { Wait, DragBrewlet };

  /// A row of a table by kind of shrub.
  template <class T>
  struct ShrubRow {
    void Describe(Fields& fields) {
      fields.Value("shrubTypes", shrubTypes);
      fields.Value("value", value);
    }

    std::vector<ShrubType> shrubTypes;
    T value{};
  };
  using ShrubInt = ShrubRow<int>;
  using ShrubValue = ShrubRow<float>;

  /// A row of a table of times by kind of building, in seconds.
  struct BuildingDurations {
    /// The first row that has the type, or else the defaults.
    static BuildingDurations GetBuildingDuration(const std::vector<BuildingDurations>& list,
                                                 BuildingType buildingType);

    std::vector<BuildingType> buildingTypes;
    float constuctDuration = 260;
    float processDuration = -1;
    float processExecuteDuration = -1;
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  void OnValueChanged() override {}

  // Opening, closing and saving: garden_controller.cpp.

  /// Opens the garden and its screen.
  void Show();
  static void ReloadWorld(int newWorldIdx);
  /// Fades over to another world. On the player's first journey all Brewlets come along.
  static void TravelTo(int newWorldIdx);
  void SaveEverything(bool returnObjsToPool);

  void FocusOnPosition(Vec3 position) { view.FocusOnPosition(position); }
  float CurrentZoomNormalized() const { return view.CurrentZoomNormalized(); }

  // The work-speed boost: garden_controller_boost.cpp.

  static bool IncreasedWorkSpeed() { return GardenGrid::IncreasedWorkSpeed(); }
  /// `onComplete` hears true when the boost starts, and false when no such video is offered.
  static void WatchRVIncreaseWorkSpeedRV(std::function<void(bool)> onComplete = {});
  /// Adds a minute of boost, and tells the listeners if that starts it.
  void ExtendWorkSpeed();

  // What stands on the grid: garden_controller_editing.cpp.

  /// Empty for an empty cell, and outside the grid.
  Ref<GardenPOI> GetGardenPOI(Vec2Int cell) const { return pois.Has(cell) ? pois[cell] : nullptr; }
  /// A negative duration stands for `defaultExecuteTime`.
  std::shared_ptr<CellData> GetDefaultBaseData(Vec2Int cell, CellType cellType, Vec2Int size,
                                               float executeDuration, std::string data) const;
  std::shared_ptr<CellData> GetDefaultBaseData(Vec2Int cell, CellType cellType, float executeDuration,
                                               std::string data) const;
  /// Replaces whatever stands on its footprint.
  void AddGardenPOI(const std::shared_ptr<CellData>& baseData, bool postProcess);
  /// The point stops at once, but can be read until the frame ends: it may be the caller.
  void RemoveGardenPOI(Vec2Int cell);
  /// Makes a new shrub or hidden area ready to be worked.
  void PostProcessPOI(int x, int y);
  void MultiCellPostProcess(const CellData& cellData, const std::function<void(CellData&)>& action) const;

  void AddBuriedTreasurePOI(Vec2Int cell, bool postProcess = true);
  /// Four times out of five.
  void TryAddEggPOI(Vec2Int cell, bool postProcess = true);
  /// Unless there is an egg or a super creature already.
  void AddEggPOI(Vec2Int cell, bool postProcess = true);
  void AddBuildingPOI(Vec2Int cell, BuildingType buildingType, bool postProcess = true);
  void AddManaTreePOI(Vec2Int cell, bool postProcess = true);
  void AddPortalPOI(Vec2Int cell, bool postProcess = true);
  void AddPortalGemPOI(Vec2Int cell, PortalGems gemType, bool postProcess = true);
  void AddDecoration(Vec2Int cell, DecorationType decorationType);
  /// Builds the objects of all the grid's decorations anew.
  void CreateDecoration();

  int ChestCount() const;
  /// Inside the grid, and with no shrub on it.
  bool IsEmptyCell(int x, int y) const;
  void AddUncollectedGem(Ref<GardenGemRock> gem);
  void RemoveUncollectedGem(Ref<GardenGemRock> gem);
  /// Hands a gem to the portal, which must be there.
  void CollectedGem(PortalGems gemType);
  /// Logs what clearing the whole grid would give.
  void PrintStats() const;

  // Who lives in it: garden_controller_roster.cpp.

  /// Places a saved Brewlet, in the player's hand.
  void AddBrewlet(int brewletId, Vec3 worldPoint);
  /// For testing: saves a Brewlet of random unlocked ingredients, without placing it.
  void AddBrewlet();
  /// It stays saved, and so goes back to the creature bar.
  void RemoveBrewlet(Ref<GardenBrewlet> brewlet);
  void RecallAllBrewlets();
  /// Empty unless it is in this world.
  Ref<GardenBrewlet> FindBrewlet(int brewletId) const;
  void SetBrewletName(int brewletId, const std::string& firstName, const std::string& name);
  Ref<GardenSuperCreature> AddSuperCreature(Vec2Int cell);
  void RemoveSuperCreature(Ref<GardenSuperCreature> creature);

  // The choice of work: garden_controller_work.cpp. Of equally near candidates the first wins.

  int GetShrubPriority(ShrubType shrubType) const;
  float GetShrubExecuteDuration(ShrubType shrubType) const;
  float GetBuriedTreasureExecuteDuration() const { return buriedTreasureExecuteDuration; }
  /// A shrub's own cell, or any cell of a hidden area.
  static bool IsShrub(Ref<GardenPOI> poi);
  int GetPOIShrubPriority(Ref<GardenPOI> poi) const;
  static ShrubType GetPOIShrubType(Ref<GardenPOI> poi);
  /// A secondary cell also counts as of its owner's type.
  static bool IsPOICellType(Ref<GardenPOI> poi, CellType cellType);

  /// The best free work that can be reached from a cell: by priority, then by distance.
  Ref<GardenPOI> GetAvailablePOI(Vec2Int cell) const;
  /// The nearest building with a free slot; those for resting are left to the player.
  Ref<GardenBuilding> GetAvailableBuilding(Vec2Int cell) const;
  Ref<GardenPOI> GetAvailablePOINoPrio(Vec2Int cell, Vec2 pointInCells) const;
  /// (0, 0) when there is none.
  Vec2Int GetClosestEmpty(Vec2Int cell) const;
  Ref<GardenPOI> GetClosestSuperCreaturePOI(Vec2Int cell) const;
  std::vector<Ref<GardenPOI>> GetPOIsInRange(Vec2Int cell, float distance) const;
  /// The nearest Brewlet that can be spared. The point also gives its tap feedback.
  Ref<GardenBrewlet> GetBrewletForTapCommand(Ref<GardenPOI> poi) const;
  /// The last column and the last row that can be walked on.
  static Vec2Int GetGridLimit(const CellArray<bool>& isWalkable);

  std::vector<ShrubInt> shrubPrio = {{{ShrubType::TallGrass}, 5},
                                     {{ShrubType::Thorns_01, ShrubType::Tree_01}, 4},
                                     {{ShrubType::Tree_02, ShrubType::Rock_01}, 4}};
  std::vector<ShrubValue> shrubExecuteDurations = {
      {{ShrubType::TallGrass}, 8},
      {{ShrubType::Rock_01, ShrubType::Tree_03, ShrubType::Rock_02}, 18},
      {{ShrubType::Tree_04, ShrubType::Rock_03_large}, 180}};
  float buriedTreasureExecuteDuration = 2;
  float defaultExecuteTime = 10;
  float brewletMaxStamina = 100;
  /// The stamina regained for each second in a building.
  float brewletRegenMultiplier = 10;
  float staminaRechargeSleepingMultiplier = 1;

  /// Replaced at each opening. As authored, it serves a world that has no layout.
  GardenGrid grid;
  GardenCamera view{grid};
  GardenInput input{*this};
  CellArray<Ref<GardenPOI>> pois;
  /// In the order of placing.
  std::vector<Ref<GardenBrewlet>> brewlets;
  std::vector<Ref<GardenSuperCreature>> superCreatures;
  /// Empty while the portal lies hidden.
  Ref<GardenPortal> portalPOI;
  Ref<GardenSuperCreatureEgg> eggPOI;
  std::vector<Ref<GardenGemRock>> uncollectedGems;
  /// False while a tour has the player's eye.
  bool showDragBrewletInTutorial = false;
  /// The boost has started, or ended.
  Event<bool> onUpdatedWorkSpeed;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void SetupGridObjs();
  void ClearOldObjects();
  void SetGroundplane();
  void ShowLandscape(int worldIdx);
  void UpdateIncreaseWorkspeed();

  void CreatePOIObj(const CellData& cellData);
  void CreateDecorationObj(Vec2Int cell, DecorationType decorationType);
  void CheckPortal();

  void RestoreBrewlets();
  void ReleaseStrandedBrewlets();
  Ref<GardenBrewlet> CreateBrewletObj(const std::shared_ptr<BrewletData>& record);
  void ReleaseSlotOf(const BrewletData& record);
  /// Frees the job or the slot that a record of a Brewlet that is gone holds.
  void ReleaseWorkOf(const BrewletData& record);
  /// Frees what a second record of a placed Brewlet holds, but not what the first one holds too.
  void ReleaseWorkOfTwin(const BrewletData& record, const BrewletData& twin);

  // The first visits: garden_controller_tour.cpp.
  void StartTour();
  Routine TourOfPortal(Ref<GardenPortal> portal);

  /// A model 10 units square, which is stretched under the grid. The only child that outlives an opening.
  Ref<SceneObject> groundPlane;
  /// What surrounds the grid in each world.
  std::vector<Ref<SceneObject>> landscapes;
  /// The main camera takes its field of view and outline width while the garden is open.
  Ref<Camera> lens;

  std::map<std::pair<int, int>, Ref<SceneObject>> decorations;
  bool isInit = false;
  /// Off while the grid is being filled, since a point's model may depend on its neighbours.
  bool loadMesh = true;
};
