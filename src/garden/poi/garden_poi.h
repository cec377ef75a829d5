#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/records.h"
#include "foundation/common/custom_behaviour.h"
#include "garden/buildings/building_type.h"
#include "garden/grid/cell_array.h"
#include "garden/grid/cell_data.h"

class ArrowObject;
class GardenBrewlet;
class GardenController;
class GardenProgressBar;
class MultiCellPOI;
class UpgradeObject;
enum class BrewletRarity;
enum class ShrubType;

/// Which part of a blueprint's outline a cell shows.
enum class BlueprintDirection {
  none,
  horizontal,
  vertical,
  bottomRighCorner,
  bottomLeftCorner,
  topLeftCorner,
  topRightCorner,
};

/// A point of interest: whatever stands on a cell of the garden. The base runs the timed job that a Brewlet
/// does there, and offers markers and rewards to the kinds. A kind that covers several cells lives on its
/// lowest left one; the others hold a MultiCellPOI, which asks it through the "MultiCell" methods.
class GardenPOI : public CustomBehaviour {
 public:
  void OnValueChanged() override {}

  Ref<GardenController> Controller() const;
  Vec2Int Cell() const { return baseData->gridPosition; }
  /// The middle of the footprint.
  Vec3 CenterPosition() const;
  bool IsMultiCell() const { return baseData->size.x > 1 || baseData->size.y > 1; }
  /// The points on the footprint in scan order, so this one first.
  std::vector<Ref<GardenPOI>> GetMultiCells() const;
  /// For a secondary cell its owner, and for any other this point itself.
  virtual Ref<GardenPOI> OwnerPOI() { return this; }

  // What path finding and the choice of work ask.
  virtual int Pritority() { return 0; }
  virtual bool IsWalkable() { return false; }
  /// Who works here, or is on the way.
  virtual Ref<GardenBrewlet> Occupant();
  virtual bool IsOccupied() { return static_cast<bool>(Occupant()); }
  bool IsWorkable() { return baseData->isReadyToExecute && !IsOccupied(); }
  virtual Ref<GardenBrewlet> GetOccupant(Vec2Int cellPos);

  // What the secondary cells ask of their owner.
  virtual bool IsWalkableMultiCell(Vec2Int /*cellPos*/) { return false; }
  virtual int MulticellPriority(Vec2Int /*cellPos*/) { return Pritority(); }
  virtual Ref<GardenBrewlet> GetMultiCellOccupant(Vec2Int cellPos) { return GetOccupant(cellPos); }
  virtual void OnMultiCellExecuteStart(Vec2Int /*cellPos*/, Ref<GardenBrewlet>, const Action& /*onUpdate*/) {}
  virtual void OnMultiCellExecuteResume(Vec2Int /*cellPos*/, Ref<GardenBrewlet>, const Action& /*onUpdate*/) {
  }
  /// Unless a kind works each cell for itself, the job is always the owning cell's, so a secondary cell has
  /// none to give up: a job that a save names there is forgotten, and the cell is never worked.
  virtual void OnMultiCellExecuteCancel(Vec2Int cellPos);
  virtual void OnMultiCellExecuteDone(Vec2Int /*cellPos*/) {}
  virtual void MultiCellWasTapped(Vec2Int /*gridPos*/) {}

  // Loading and saving.
  /// Adopts the grid's own record of that cell, and moves there.
  virtual void LoadCell(Vec2Int gridPos);
  /// Called once every cell has its point.
  virtual void LoadMesh() {}
  virtual void SaveCell();
  /// Called once the opened garden has settled. A record that could not be used stays in the cell from then
  /// on, until this point has something else to save.
  void KeepUnsoundRecord();
  virtual void ReturnPoolObjs() {}

  // The job: garden_poi_job.cpp. `onUpdate` is called on each of its frames.
  virtual void Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate);
  /// Goes on with the saved start and end, which the boost then no longer moves.
  virtual void ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate);
  /// Whether this cell's own job is going on, and for that Brewlet.
  bool IsWorkingFor(const GardenBrewlet& brewlet) const;
  /// The next job goes on from the progress made. Whether the cell is ready again is the kind's to say.
  virtual void CancelExecute();
  /// Finishes the job at once, whether or not anybody had begun it.
  void SkipToExecuteComplete();
  /// Completes, resumes or cancels the job that was running when the garden closed, as far as the worker's
  /// stamina has lasted.
  virtual void TimeCatchup();
  virtual float RarityDurationMultiplier(BrewletRarity rarity, int tier) const;
  /// The share of the job done, for its bar: none while the clock stands before the job's start, as it does
  /// once the clock has been set back.
  virtual float GetProgression() const { return Clamp01(baseData->Progress()); }

  // Feedback: garden_poi_markers.cpp.
  virtual void WasTapped();
  /// Points at it from the edge of the screen while it is out of view.
  void AddArrow(bool isMana = false, int gemrockIdx = -1);

  /// The very record that the grid holds.
  std::shared_ptr<CellData> baseData = std::make_shared<CellData>();

 protected:
  void OnAfterFrame() override;
  void OnDisable() override;

  /// Reads the kind's record from `baseData`, and builds what depends on it alone.
  virtual void LoadCellData() = 0;
  /// The kind's record as JSON text.
  virtual std::string SaveCellData() const = 0;
  /// An empty or unsound record is the default one. Of a damaged one, each member or item that cannot be read
  /// is its default, or is left out; the grid's text was kept aside as it was loaded.
  template <class T>
  T ReadKindRecord() const {
    return unsoundRecord ? T{} : SalvageJsonText<T>(baseData->data).record;
  }

  /// What a finished job brings about.
  virtual void ExecuteDone() = 0;
  /// Ends the job, and lets the Brewlet go if one is given.
  void ExecuteComplete(Ref<GardenBrewlet> brewlet);
  /// The start or end of a timer, brought forward by what the boost gains in this frame.
  static int64_t Boosted(int64_t tick);
  /// Whoever works on any cell of the footprint.
  Ref<GardenBrewlet> GetFootprintOccupant();
  Ref<MultiCellPOI> SecondaryAt(Vec2Int cellPos) const;
  /// Gives its object a trigger around the footprint, for taps.
  void FitCollider();
  /// Offers a video. The answer is dropped if this point has left the garden by then.
  void ShowVideo(const std::string& location, std::function<void(bool)> onAnswer);
  static void ShowExecuteCompleteIntersitial(const std::string& location, const Action& onComplete = {});

  virtual void AddProgressBar();
  virtual void RemoveProgressBar();
  void AddClickArrow(const std::string& text = "", BuildingType bt = BuildingType::treeWithSwing,
                     bool showBuyButton = false, bool rv = false, bool greyText = false);
  void RemoveClickArrow();
  void AddClickUpgrade(Ref<GardenPOI> p, const std::string& text = "");
  void RemoveClickUpgrade();
  void RemoveArrow();
  void GiveReward(int rockReward, int woodReward);
  void GiveShrubReward(ShrubType shrubType);
  static void PlayTapFeedback(Ref<SceneObject> object);
  /// A copy of a template in the middle of the footprint, below this point.
  Ref<SceneObject> PlaceAtCenter(Ref<SceneObject> original) const;

  // The outline of a building to come: garden_poi_blueprint.cpp.
  virtual void SetBluePrintMesh(Vec2Int cellPos);
  virtual BlueprintDirection CalculateBlueprintType(Vec2Int cellPos) const;
  virtual void DeleteBluePrintParts();
  virtual bool IsCellBuilding(Vec2Int cellPos) const;

  Ref<ArrowObject> clickArrow;

 private:
  /// Whether the job was started in this opening of the garden, or resumed from an earlier one.
  enum class JobKind { Started, Resumed };

  void StartJob(JobKind kind, Ref<GardenBrewlet> brewlet, const Action& onUpdate);
  Routine RunJob(JobKind kind, Ref<GardenBrewlet> brewlet, Action onUpdate);

  /// A kind record that could not be used, and what this point saved in its place once the garden had
  /// settled.
  struct UnsoundRecord {
    std::string text;
    std::string replacement;
  };

  mutable Ref<GardenController> _controller;
  std::optional<UnsoundRecord> unsoundRecord;
  Ref<GardenBrewlet> _occupant;
  RoutineHandle executeRoutine;
  Ref<GardenProgressBar> progressBar;
  Ref<UpgradeObject> clickUpgrade;
  bool hasArrow = false;
  /// By offset inside the footprint.
  CellArray<Ref<SceneObject>> bluePrintParts;
};
