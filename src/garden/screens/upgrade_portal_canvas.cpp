/*
 * Shows the price and video buttons over a portal or a gem rock, and keeps the count of repair
 * videos in the player preferences. Create places a panel and gives it its ad name, which decides
 * the label, whether the video button takes taps itself, and which video SetupRV asks about.
 * SetupRV and SetupBuy then choose the visible buttons, and the later call wins.
 */
#include "garden/screens/upgrade_portal_canvas.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/poi/rewards.h"
#include "level/content/level_assets.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/zn_player_prefs.h"

using ZNTOOL::ADNAME;

namespace {

constexpr const char* kAdNumKey = "UPGRADEPORTAL";
// Light enough to read inside its dark outline.
constexpr Color kTooDear{1, 0.45f, 0.45f, 1};
constexpr Color kDisabled{0.8f, 0.8f, 0.8f, 0.5f};

std::string PriceText(int rocks, int wood, int crystals) {
  std::string text = wood > 0 ? Rewards::WoodText(wood) : "";
  // The space goes in only when wood stands before the rocks, so a price in rocks alone does not
  // begin with a blank.
  if (rocks > 0) {
    text += (text.empty() ? "" : " ") + Rewards::RockText(rocks);
  }
  if (crystals > 0) {
    text += Rewards::CrystalText(crystals);
  }
  return text;
}

}  // namespace

int UpgradePortalCanvas::AdNum() {
  // A negative stored count reads as 0. The upper bound is one below the largest int, so that
  // adding one to the result cannot overflow.
  return ClampInt(ZnPlayerPrefs::GetInt(kAdNumKey), 0, std::numeric_limits<int>::max() - 1);
}

void UpgradePortalCanvas::SetAdNum(int value) {
  ZnPlayerPrefs::SetInt(kAdNumKey, value);
}

Ref<UpgradePortalCanvas> UpgradePortalCanvas::Create(Ref<SceneObject> parent, Vec3 point, float height,
                                                     ADNAME adName) {
  const Ref<UpgradePortalCanvas> panel = Instantiate(LevelAssets::Instance()->upgradePortalRVCanvas, parent);
  // The offset is local to the parent: a point at the parent's own position with a height of 2
  // gives two units straight up.
  panel->Owner()->SetLocalPosition(point - parent->Position() + kUp * height);
  panel->SetAdName(adName);
  return panel;
}

void UpgradePortalCanvas::Describe(Fields& fields) {
  fields.Value("buyText", buyText);
  fields.Value("buyBtn", buyBtn);
  fields.Value("rvBtn", rvBtn);
  fields.Value("adNumText", adNumText);
}

void UpgradePortalCanvas::SetAdName(ADNAME value) {
  adName = value;
  UpdateAdText();
  if (adName != ADNAME::dj_mfzs) {
    return;
  }
  rvBtn->Get<Image>()->SetHittable(true);
  // A button that is already there means the handler was added before, so setting the same name
  // again does not make one tap count twice.
  if (!rvBtn->Get<Button>()) {
    rvBtn->Add<Button>()->clicked.Add(WhileAlive([this] { ShowAd(); }));
  }
}

void UpgradePortalCanvas::UpdateAdText() {
  // With 2 videos watched, the count reads 2/3. SetAdNum does not refresh any panel, so this has
  // to be called after it.
  adNumText->SetText(adName == ADNAME::pass_mfzs ? Format("免费修复({0}/{1})", AdNum(), AdMax) : "立即获得");
}

void UpgradePortalCanvas::ShowAd() {
  LogError("点击宝石");
  // The panel must have been created under the rock itself; under any other parent nothing is
  // tapped.
  if (const Ref<GardenGemRock> rock = Owner()->Parent()->Get<GardenGemRock>()) {
    rock->TappedGemRock();
  }
}

void UpgradePortalCanvas::SetupRV(bool showBuy) {
  rvBtn->SetActive(ZNTOOL::AdManager::Instance()->IsAdReady(adName));
  buyBtn->SetActive(showBuy);
}

void UpgradePortalCanvas::SetupBuy(int rocks, int wood, int crystals, bool canAfford) {
  rvBtn->SetActive(false);
  buyBtn->SetActive(true);
  buyText->SetColor(canAfford ? kWhite : kTooDear);
  buyBtn->Get<Image>()->SetColor(canAfford ? kWhite : kDisabled);
  buyBtn->GetInChildren<Label>()->SetColor(canAfford ? kWhite : kDisabled);
  buyText->SetText(PriceText(rocks, wood, crystals));
}
