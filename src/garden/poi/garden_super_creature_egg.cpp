/*
 * Keeps an egg on its cell until its time runs out or a video is watched for it. OnFrame shows the
 * countdown and removes the egg at the end, and Claim starts the video and swaps the egg for the
 * super creature on success. The two share isBeingWatched, which holds off the removal while the
 * video's answer is awaited.
 */
#include "garden/poi/garden_super_creature_egg.h"

#include "garden/garden_controller.h"
#include "garden/grid/garden_clock.h"
#include "garden/screens/garden_egg_canvas.h"
#include "level/content/level_assets.h"
#include "publisher/glue/ad_manager.h"

void GardenSuperCreatureEgg::EggData::Describe(Fields& fields) {
  fields.Value("eggType", eggType);
  fields.Value("endTimeTick", endTimeTick);
  fields.Value("isBeingWatched", isBeingWatched);
}

int64_t GardenSuperCreatureEgg::EggData::EndTime() {
  GardenClock::SettleEnd(endTimeTick, kSeconds);
  return endTimeTick;
}

void GardenSuperCreatureEgg::Describe(Fields& fields) {
  fields.Value("eggObj", eggObj);
}

void GardenSuperCreatureEgg::OnCreate() {
  canvas = Instantiate(LevelAssets::Instance()->gardenEggCanvas, Owner());
  const bool canHatch = ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::upgrade_dj_mfzs);
  // Without a ready video the egg has scale 0, so it is not seen, yet its countdown runs on. This
  // is asked once, on creation.
  Owner()->SetLocalScale(Vec3(canHatch ? 1 : 0));
}

void GardenSuperCreatureEgg::LoadCellData() {
  data = ReadKindRecord<EggData>();
  // No answer will come from a video of an earlier opening.
  data.isBeingWatched = false;
  baseData->isReadyToExecute = false;
  FitCollider();
}

void GardenSuperCreatureEgg::OnFrame() {
  if (!data.HasEnded()) {
    canvas->text->SetText(GardenClock::Countdown(data.EndTime()));
  } else if (!data.isBeingWatched) {
    Controller()->RemoveGardenPOI(Cell());
  }
}

void GardenSuperCreatureEgg::Claim() {
  data.isBeingWatched = true;
  ShowVideo("Claim_SuperCreature", [this](bool success) {
    // After a failed video the egg can be claimed again while time remains; otherwise the next
    // OnFrame removes it.
    data.isBeingWatched = false;
    if (success) {
      Controller()->RemoveGardenPOI(Cell());
      Controller()->AddSuperCreature(Cell());
    }
  });
}
