/*
 * Keeps the panel over a mana tree up to date. SetWorldPosition binds it to a tree, notes the cost
 * of the next level and places the panel; from then on each frame renews the countdown and the
 * buttons. It has to be called before the first frame update, which reads the tree.
 */
#include "garden/screens/upgrade_object.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/grid/garden_clock.h"
#include "garden/poi/rewards.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"

namespace {

constexpr float kHeight = 2;

}  // namespace

void UpgradeObject::Describe(Fields& fields) {
  fields.Value("title", title);
  fields.Value("buyButton", buyButton);
  fields.Value("buyButtonPivot", buyButtonPivot);
  fields.Value("rvButtonPivot", rvButtonPivot);
  fields.Value("disabledCol", disabledCol);
}

void UpgradeObject::SetWorldPosition(Vec3 position, Ref<GardenPOI> p, const std::string& text) {
  mt = p->Get<GardenManaTree>();
  if (const GardenManaTree::TreeLevels* next = mt->NextLevel()) {
    // The costs are noted here and not read again each frame, so another level's price needs a new
    // call.
    rockCost = next->rockCost;
    woodCost = next->woodCost;
    buyText = buyButton->Owner()->GetInChildren<Label>(Inactive::Include);
    buyText->SetText(Rewards::WoodText(woodCost) + " " + Rewards::RockText(rockCost));
  }
  // This text lasts until the next OnFrame, which puts the countdown in its place.
  title->SetText(text);
  Owner()->SetPosition(position + kUp * kHeight);
  UpdateButtonState();
}

bool UpgradeObject::IsFullyUpgraded() const {
  return mt->NextLevel() == nullptr;
}

bool UpgradeObject::CheckIfCanAfford() const {
  return Rewards::CanAfford(rockCost, woodCost);
}

void UpgradeObject::OnFrame() {
  title->SetText(GardenClock::Countdown(mt->data.EndProcessTime()));
  UpdateButtonState();
}

void UpgradeObject::UpdateButtonState() {
  // Returning here also protects the colouring below: buyText is not set for a tree that had no
  // next level when the panel was bound.
  if (IsFullyUpgraded()) {
    ShowButtons(false, false);
    return;
  }
  const bool canAfford = CheckIfCanAfford();
  if (canAfford) {
    ShowPurchaseUpgrade();
  } else {
    ShowRVUpgrade();
  }
  buyButton->SetColor(canAfford ? kWhite : disabledCol);
  buyText->SetColor(canAfford ? kWhite : disabledCol);
}

void UpgradeObject::ShowRVUpgrade() {
  const bool showsPrice = LevelAssets::Funnel()->upgradeManatreeWithRV;
  ShowButtons(showsPrice, !showsPrice);
}

void UpgradeObject::ShowButtons(bool buy, bool video) {
  buyButtonPivot->SetActive(buy);
  rvButtonPivot->SetActive(video);
}
