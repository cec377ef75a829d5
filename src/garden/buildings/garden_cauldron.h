#pragma once

#include "garden/poi/garden_poi.h"

/// The pot in which three Brewlets are merged into one.
class GardenCauldron : public GardenPOI {
 public:
  struct CauldronData {
    void Describe(Fields&) {}
  };

  /// Leaves the garden for the merge level.
  static void StartMergeLevel();

  void Describe(Fields& fields) override;
  /// Nothing happens unless three Brewlets are saved that have not been merged.
  void TappedCauldron();

  /// In cells.
  Vec2Int size = Vec2Int(2);

 private:
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override {}

  Ref<SceneObject> obj;
  CauldronData data;
};
