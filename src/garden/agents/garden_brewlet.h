#pragma once

#include <memory>

#include "garden/agents/garden_walker.h"
#include "garden/buildings/building_mesh.h"
#include "garden/grid/brewlet_data.h"

class Canvas;
class GardenBuilding;
class GardenPOI;
class ParticleEmitter;
class PooledPS;
class PrizeBody;
class StaminaBar;

/// A Brewlet in the garden. When idle it looks for work once a second; the player can also send it, or pick
/// it up. All its state is in a record that it shares with the grid, so a save at any moment captures it.
class GardenBrewlet : public GardenWalker {
 public:
  using BrewletState = ::BrewletState;
  using Rarity = BrewletRarity;

  GardenBrewlet() { zeroY = 0.5f; }

  void Describe(Fields& fields) override;

  /// Adopts the record, builds the model, and takes up its saved place.
  void LoadData(std::shared_ptr<BrewletData> data);
  void SaveData();

  BrewletState State() const { return brewletData->brewletState; }
  /// What it walks to or works on, if anything.
  Ref<GardenPOI> CurrentPOI() const;

  void SetIdle();
  /// Gives up its walk, job or slot, and then does nothing until it is told to.
  void SetBusy();
  /// Gives up its walk, job or slot, and is idle.
  void Recall();
  /// Pops into being at a point, to be carried.
  void Emerge(Vec3 point);
  void DragTo(Vec3 pos);
  /// Lands, and takes up the work that it was dropped on or next to.
  void DropBrewlet();

  // Stamina changes only while the garden is closed; these show it.
  void DrainStamina();
  /// A Brewlet that is not resting is also refreshed, and sent back to work.
  void RegenStamina();

  // Work: garden_brewlet_work.cpp.
  /// Takes a building's slot, or else the best job, or else steps onto free ground.
  void ActivateIdleBrewlet();
  // These give whether it set off.
  bool GoToPOI(Ref<GardenPOI> poi);
  bool GoToBuilding(Ref<GardenBuilding> building);
  /// As GoToPOI, but in a straight line through whatever is in the way.
  void GoToPOI3(Ref<GardenPOI> poi);
  void EnterBuilding(const BuildingMesh::BrewletSlot& slot);
  void ResumeExecutePOI();
  void CompletedPOI();
  void CancelExecutePOI() { RemoveShrubPfx(true); }
  void RemoveShrubPfx(bool playUntilNoParticles = false);

  std::shared_ptr<BrewletData> brewletData = std::make_shared<BrewletData>();

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override { RemoveShrubPfx(); }
  Ref<Animator> Anim() const override;
  void PassCell(Vec2Int cell) override { brewletData->position = cell; }

  void BuildModel();
  void RestInBuilding();
  void ShowMallet(bool shown);
  void ShowBoost();
  void KeepPoseInRecord();
  void StandOn(Vec2Int cell);
  Vec2Int CellUnderBody() const;
  Ref<GardenBuilding> CurrentBuilding() const;

  bool GoToGridPosition(Vec2Int targetPos, Action onComplete);
  bool GoNoNearestEmptyCell(Action onReachedCell);
  Routine WalkToEmpty(Vec2Int target, Action onReachedCell);
  Routine WalkStraightTo(Ref<GardenPOI> poi);
  void ArriveAtBuilding();
  void SitIn(const BuildingMesh::BrewletSlot& slot);
  void LeaveBuilding();
  void ExecutePOI();
  /// Shows it at work, and gives the step that the job calls each frame.
  Action StartWorking();
  void GiveUpIfPOIIsGone();
  void AddShrubPFX();

  Ref<Canvas> staminaBarCanvas;
  Ref<StaminaBar> staminaBar;
  /// Shown during the boost.
  Ref<SceneObject> speedUpFX;

  /// Marks a merged Brewlet.
  Ref<ParticleEmitter> circlePfx;
  Ref<PooledPS> clearingShrubFX;
  /// Empty when the recipe has no known body.
  Ref<PrizeBody> prizeBody;
  Vec3 prizeBodyScale;
  /// How far it has grown for the boost.
  float prizeBodyScaleProgress = 0;
};
