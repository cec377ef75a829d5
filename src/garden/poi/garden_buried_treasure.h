#pragma once

#include "garden/poi/garden_poi.h"

/// A chest, which a Brewlet digs out and the player then opens: for an ingredient or, after a video, a wand.
/// When there is none left to win, it holds crystals.
class GardenBuriedTreasure : public GardenPOI {
 public:
  struct GardenBuriedTreasureCellData {
    void Describe(Fields& fields);

    bool isRV = false;
    bool isReadyForClaiming = false;
  };

  int Pritority() override { return 1; }
  void CancelExecute() override;
  void ClaimReward();
  void HandleClickArrowButton(bool isRvReady);

  GardenBuriedTreasureCellData data;

 private:
  void OnEnable() override { HandleClickArrowButton(true); }
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override;

  void SetBuriedChestMesh();
  void SetClaimableChestMesh();
  void ShowChest(Ref<SceneObject> look);
  void Remove();
  void OpenPlainChest();
  void OpenVideoChest();
  void GiveCrystals(int amount, bool scaleUp);

  Ref<SceneObject> chestObj;
};
