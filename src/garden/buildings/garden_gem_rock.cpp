/*
 * Runs a gem rock from loading to the delivery of its gem. While a Brewlet works on it, a canvas
 * offers a video that ends the job at once; both ways of finishing lead to ExecuteDone, which
 * removes the offer and delivers. The rock is listed with the controller as uncollected for as
 * long as it is enabled.
 */
#include "garden/buildings/garden_gem_rock.h"

#include "engine/particles/particle_emitter.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/common/editor_actions.h"
#include "garden/garden_controller.h"
#include "garden/poi/rewards.h"
#include "garden/screens/upgrade_portal_canvas.h"
#include "level/content/mesh_assets.h"

namespace {

constexpr float kCanvasHeight = 1;

}  // namespace

void GardenGemRock::GemRockData::Describe(Fields& fields) {
  fields.Value("gemType", gemType);
}

void GardenGemRock::Describe(Fields& fields) {
  fields.Value("size", size);
  fields.Value("executeDuration", executeDuration);
  fields.Value("breakFX", breakFX);
}

void GardenGemRock::OnEnable() {
  Controller()->AddUncollectedGem(this);
}

void GardenGemRock::OnDisable() {
  GardenPOI::OnDisable();
  Controller()->RemoveUncollectedGem(this);
  HideRVCompleteOption();
}

void GardenGemRock::LoadCellData() {
  data = ReadKindRecord<GemRockData>();
  gemObj = PlaceAtCenter(MeshAssets::GetGardenGemMesh(data.gemType));
  FitCollider();
}

void GardenGemRock::Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  GardenPOI::Execute(brewlet, onUpdate);
  ShowRVCompleteOption();
}

void GardenGemRock::ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  GardenPOI::ResumeExecute(brewlet, onUpdate);
  ShowRVCompleteOption();
}

void GardenGemRock::CancelExecute() {
  GardenPOI::CancelExecute();
  HideRVCompleteOption();
  // Makes the rock available for work again after the job is broken off.
  baseData->isReadyToExecute = true;
}

void GardenGemRock::OnMultiCellExecuteStart(Vec2Int, Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  Execute(brewlet, onUpdate);
}

void GardenGemRock::OnMultiCellExecuteResume(Vec2Int, Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  ResumeExecute(brewlet, onUpdate);
}

void GardenGemRock::TappedGemRock() {
  if (!baseData->isExecuting) {
    return;
  }
  ShowVideo("GemRockRV", [this](bool success) {
    // Asked again because the job may end or be cancelled while the video runs, and it must not be
    // completed twice.
    if (success && baseData->isExecuting) {
      ExecuteComplete(Occupant());
    }
  });
}

void GardenGemRock::ExecuteDone() {
  HideRVCompleteOption();
  DeliverGem();
}

void GardenGemRock::DeliverGem() {
  const Ref<GardenController> garden = Controller();
  // Without a portal the finished rock stays in place, its gem undelivered.
  if (!baseData->isExecuteCompleted || !garden->portalPOI) {
    return;
  }
  // The cast turns a negative type into a huge number, so one comparison covers both ends. A type
  // without an effect still delivers its gem.
  if (const auto gem = static_cast<size_t>(data.gemType); gem < breakFX.size()) {
    Rewards::Burst(breakFX[gem], CenterPosition());
  }
  garden->CollectedGem(data.gemType);
  // Comes last, as it takes this very rock out of the garden.
  garden->RemoveGardenPOI(Cell());
}

void GardenGemRock::ShowRVCompleteOption() {
  // A job of no length is over before it returns.
  if (baseData->isExecuting && !rvCompleteCanvas) {
    // Reached only when there is no canvas yet, so a resumed job does not stack a second one.
    rvCompleteCanvas =
        UpgradePortalCanvas::Create(Owner(), CenterPosition(), kCanvasHeight, ZNTOOL::ADNAME::dj_mfzs);
    rvCompleteCanvas->SetupRV(false);
  }
}

void GardenGemRock::HideRVCompleteOption() {
  if (rvCompleteCanvas) {
    // The member is emptied first, so a later call, such as OnDisable after ExecuteDone, finds
    // nothing to destroy and plays no sound.
    EditorActions::DestroyImmidiate(std::exchange(rvCompleteCanvas, nullptr)->Owner());
    ZNTOOL::AudioManager::OpenAudio(AudioType::explore_fix);
  }
}
