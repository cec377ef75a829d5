#pragma once

#include "engine/core/bounds.h"
#include "foundation/screens/canvas_controller_base.h"

enum class CanvasPanels { Main, Ingame, LevelSelect, Skins, Garden };

enum class CanvasPopups {
  Settings,
  Pause,
  GameOver,
  Revive,
  ReviveCountDown,
  ChestReward,
  CauldronReward,
  PurchaseBuilding,
  AddMoreIngredients,
  IngredientPurchase,
  BuildingProcessReward,
  Beastiary,
};

enum class CanvasOverlays { Tutorials, FadeToBlack };

/// The game's screen controller: `CanvasController::Open(CanvasController::Panels::Main)`.
class CanvasController
    : public CanvasControllerBase<CanvasController, CanvasPanels, CanvasPopups, CanvasOverlays> {
 public:
  using Panels = CanvasPanels;
  using Popups = CanvasPopups;
  using Overlays = CanvasOverlays;

  void Describe(Fields& fields) override;

  /// In pixels, as the last fit found it.
  static inline Rect safeAreaRect;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Keeps `narrowViewScaler` clear of notches and rounded corners.
  void MakeCanvasFitIPhoneX();

  Vec2Int resolution;
};
