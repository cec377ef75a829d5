#pragma once

#include "engine/core/event.h"
#include "garden/grid/brewlet_data.h"
#include "garden/grid/cell_data.h"
#include "garden/grid/grid.h"
#include "garden/poi/shrub_type.h"

/// All that is saved of one world of the garden.
class GardenGrid : public Grid<::CellData, GardenGrid> {
 public:
  using CellType = ::CellType;
  using CellData = ::CellData;
  using BrewletData = ::BrewletData;

  struct Decoration {
    void Describe(Fields& fields);

    Vec2Int pos;
    DecorationType decorationType = DecorationType::None;
  };

  /// Where older saves kept rocks and wood. At launch they move to the player's counters.
  class Inventory {
   public:
    void Describe(Fields& fields);

    int Rocks() const { return _rocks; }
    void SetRocks(int value);
    int Wood() const { return _wood; }
    void SetWood(int value);

    static inline Event<> onInventoryUpdated;

   private:
    int _rocks = 0;
    int _wood = 0;
  };

  void Describe(Fields& fields);
  std::shared_ptr<CellData> GetDefault(int x, int y) const override;

  /// Whether it can be played: every cell is there and in its place, and footprints are whole.
  bool IsConsistent() const;

  void SetDecoration(Vec2Int pos, DecorationType decorationType);
  /// Null when there is none.
  std::shared_ptr<BrewletData> GetBrewletData(int brewletId) const;
  /// Replaces each record with its id, and adds none.
  void SetBrewletData(const std::shared_ptr<BrewletData>& record);

  // The work-speed boost belongs to the player, so it is kept in the preferences.
  static bool IncreasedWorkSpeed();
  static void SetIncreasedWorkSpeed(bool value);
  /// When the boost ends; now, if that was never set.
  static int64_t IncreaseWorkSpeedTime();
  static void SetIncreaseWorkSpeedTime(int64_t tick);
  /// Starts a minute of boost, or adds one to the boost that is running.
  static void AddWorkSpeedBoost();

  std::vector<Decoration> decorations;
  Inventory inventory;
  bool hasCameraPos = false;
  /// The point that the camera looks at, and the way from there to the camera.
  Vec3 cameraPos;
  Vec3 cameraOffset;
  std::vector<std::shared_ptr<BrewletData>> brewlets;

 private:
  bool HasAllCells() const;
  bool IsInItsFootprint(const CellData& secondary) const;
  bool HasWholeFootprint(const CellData& owner) const;
};
