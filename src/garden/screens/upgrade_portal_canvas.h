#pragma once

#include "garden/screens/world_panel.h"
#include "publisher/glue/ad_name.h"

class Label;

/// The price and the video offer over a broken portal, and the video offer over a gem rock.
class UpgradePortalCanvas : public WorldPanel {
 public:
  /// The videos that repair a portal.
  static constexpr int AdMax = 3;

  /// The repair videos ever watched, in all worlds.
  static int AdNum();
  static void SetAdNum(int value);
  static bool AdState() { return AdNum() >= AdMax; }

  /// A new one, that high over a point.
  static Ref<UpgradePortalCanvas> Create(Ref<SceneObject> parent, Vec3 point, float height,
                                         ZNTOOL::ADNAME adName);

  void Describe(Fields& fields) override;

  void SetAdName(ZNTOOL::ADNAME value);
  void UpdateAdText();
  void ShowAd();
  /// Shows the video button if its video is ready.
  void SetupRV(bool showBuy);
  void SetupBuy(int rocks, int wood, int crystals, bool canAfford);

 private:
  Ref<Label> buyText;
  Ref<SceneObject> buyBtn;
  Ref<SceneObject> rvBtn;
  Ref<Label> adNumText;

  ZNTOOL::ADNAME adName = ZNTOOL::ADNAME::NONE;
};
