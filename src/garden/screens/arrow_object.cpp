/*
 * Sets up a marker over a point and keeps its buy button's colour up to date. SetWorldPosition
 * chooses the visible parts and stores the price, which OnFrame compares with what the player has.
 */
#include "garden/screens/arrow_object.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garden/poi/rewards.h"
#include "level/content/mesh_assets.h"

void ArrowObject::Describe(Fields& fields) {
  fields.Value("title", title);
  fields.Value("arrow", arrow);
  fields.Value("rvIcon", rvIcon);
  fields.Value("rvText", rvText);
  fields.Value("buyButton", buyButton);
  fields.Value("disabledCol", disabledCol);
}

void ArrowObject::SetWorldPosition(Vec3 position, const std::string& text, bool showBuyButton, bool free,
                                   BuildingType bt, bool greyText) {
  showBuyBtn = showBuyButton;
  rvIcon->SetActive(free);
  arrow->SetActive(!showBuyButton);
  buyButton->Owner()->SetActive(showBuyButton);
  // Inactive labels are included, so the label is found even when the button has just been hidden.
  buyText = buyButton->Owner()->GetInChildren<Label>(Inactive::Include);
  // Otherwise the costs keep their earlier values.
  if (showBuyButton && !free) {
    rockCost = MeshAssets::GetBuildingData(bt)->rockCost;
    woodCost = MeshAssets::GetBuildingData(bt)->woodCost;
  }
  title->Owner()->SetActive(!free);
  title->SetColor(greyText ? kWhite * 0.75f : kWhite);
  title->SetText(text);
  Owner()->SetPosition(position + kUp * kHeight);
}

void ArrowObject::HasRV(bool v) {
  rvText->SetColor(v ? kWhite : kWhite * 0.5f);
}

void ArrowObject::OnFrame() {
  // The flag is false until SetWorldPosition has run, so buyText is not used before it is looked
  // up. Checking each frame lets the colour follow the player's rocks and wood.
  if (showBuyBtn) {
    const Color color = Rewards::CanAfford(rockCost, woodCost) ? kWhite : disabledCol;
    buyButton->SetColor(color);
    buyText->SetColor(color);
  }
}
