#pragma once

#include "garden/grid/garden_clock.h"
#include "garden/poi/garden_poi.h"

class GardenEggCanvas;

/// An egg that a cleared shrub leaves for a short while. A video hatches the super creature from it.
class GardenSuperCreatureEgg : public GardenPOI {
 public:
  enum class EggType { Rock, Wood };

  /// Reading its end settles it.
  struct EggData {
    /// How long an egg lasts.
    static constexpr float kSeconds = 25;

    void Describe(Fields& fields);
    int64_t EndTime();
    double TimeRemaining() { return GardenClock::SecondsUntil(EndTime()); }
    bool HasEnded() { return TimeRemaining() <= 0; }

    EggType eggType = EggType::Rock;
    int64_t endTimeTick = 0;
    /// It does not vanish during its video.
    bool isBeingWatched = false;
  };

  void Describe(Fields& fields) override;
  void Claim();

  EggData data;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override {}

  Ref<SceneObject> eggObj;
  Ref<GardenEggCanvas> canvas;
};
