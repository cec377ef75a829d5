/*
 * Raises the player's cauldron level as the popup is enabled, shows that level's model, and has
 * the current level set its cauldron on collect.
 */
#include "shell/screens/ui_cauldron_reward.h"

#include "foundation/save/player_data.h"
#include "level/content/mesh_assets.h"
#include "level/flow/cauldron.h"
#include "level/flow/level.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/screens/prize_display.h"

using ZNTOOL::YuansHTPanel;

void UI_CauldronReward::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("cauldronPivot", cauldronPivot);
  fields.Message("ClickedCollect", &UI_CauldronReward::ClickedCollect);
}

void UI_CauldronReward::OnEnable() {
  // The level goes up first because the model is looked up by it: from 1 to 2, entry 2 of the list
  // is shown, so the list must reach that far.
  PlayerData::SetCauldronLevel(PlayerData::CauldronLevel() + 1);
  PlayerData::UnlockCauldronLevel(PlayerData::SelectedLevelIdx());

  // Earlier models go before the new one is added, or this loop would destroy that too.
  for (const Ref<Cauldron>& shown : cauldronPivot->GetAllInChildren<Cauldron>(Inactive::Include)) {
    Destroy(shown->Owner());
  }
  PrizeDisplay::ShowModel(MeshAssets::Instance()->cauldrons.at(PlayerData::CauldronLevel())->Owner(),
                          cauldronPivot);

  PrizeDisplay::ShowNativeAd(true);
  if (const Ref<YuansHTPanel> ads = YuansHTPanel::Instance()) {
    ads->SetHTState(false);
  }
}

void UI_CauldronReward::OnDisable() {
  PrizeDisplay::ShowNativeAd(false);
  if (const Ref<YuansHTPanel> ads = YuansHTPanel::Instance()) {
    ads->SetHTState(true);
  }
}

void UI_CauldronReward::ClickedCollect() {
  Level::Current()->SetCauldron();
  Close();
}
