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

  /// Whether its shape can be played: a cell size in reason, and every cell there and in its place.
  bool IsConsistent() const;
  /// Whether what stands on a cell of a consistent grid is whole: an owner with all of its footprint, or a
  /// secondary cell inside the whole footprint of its owner. An empty cell is.
  bool IsWhole(Vec2Int position) const;
  /// Where the owner of a secondary cell stands, by its record.
  static Vec2Int OwnerPositionOf(const CellData& secondary);

  void SetDecoration(Vec2Int pos, DecorationType decorationType);
  /// Null when there is none.
  std::shared_ptr<BrewletData> GetBrewletData(int brewletId) const;
  /// Replaces each record with its id, and adds none.
  void SetBrewletData(const std::shared_ptr<BrewletData>& record);

  // The work-speed boost belongs to the player, so it is kept in the preferences.
  static bool IncreasedWorkSpeed();
  static void SetIncreasedWorkSpeed(bool value);
  /// When the boost ends; now, if that was never set. Reading it settles the boost's span.
  static int64_t IncreaseWorkSpeedTime();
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
  /// From when the boost was last given, to when it ends.
  static void SetIncreaseWorkSpeedTime(int64_t start, int64_t end);

  bool HasAllCells() const;
  bool IsInItsFootprint(const CellData& secondary) const;
  bool HasWholeFootprint(const CellData& owner) const;
};
