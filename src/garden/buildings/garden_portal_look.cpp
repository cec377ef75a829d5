// The portal's three looks: broken, repaired and open.

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "foundation/common/editor_actions.h"
#include "foundation/save/player_data.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_controller.h"
#include "garden/screens/upgrade_portal_canvas.h"

namespace {

constexpr int kTintedWorld = 1;
constexpr Color kWorldTint{0.4f, 0.2f, 0.2f, 1};
constexpr Color kMissingGem{0.2f, 0, 0.35f, 0.8f};

// The children of the gem display.
constexpr PortalGems kGemsOnDisplay[] = {PortalGems::Purple, PortalGems::Green, PortalGems::Blue};
constexpr int kAllGemsChild = 4;
// The highest value of PortalGems, which is 2; PointAtGemRocks checks saved values against it.
constexpr int kLastGem = static_cast<int>(PortalGems::Purple);

}  // namespace

void GardenPortal::TintForWorld() {
  if (PlayerData::WorldIdx() != kTintedWorld) {
    return;
  }
  // Hidden parts are included because the tint is applied once, in OnCreate: a model that is shown
  // later would otherwise appear in its plain colours.
  for (const Ref<MeshRenderer>& renderer : Owner()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
      if (Contains(material->fileName, "Portal")) {
        material->SetMainColor(kWorldTint);
      }
    }
  }
}

void GardenPortal::UpdateMesh() {
  if (data.purchased) {
    ShowGemProgress();
    if (upgradeRVCanvas) {
      // Emptied as it is destroyed, so that TryRepair and the next UpdateMesh find no canvas
      // instead of a dead one.
      EditorActions::DestroyImmidiate(std::exchange(upgradeRVCanvas, nullptr)->Owner());
    }
  }
  PointAtGemRocks();
  for (const Ref<SceneObject>& part : activatedPortalparts) {
    part->SetActive(IsOpen());
  }
  portalObjBroken->SetActive(!data.purchased);
  portalObjBroken->SetPosition(CenterPosition());
  portalObjUpgraded->SetActive(data.purchased);
  portalObjUpgraded->SetPosition(CenterPosition());
  FitCollider();
  // Depends on the gems alone, so the arrow also appears over a portal that has all its gems but
  // still awaits repair.
  if (data.HasAllGems()) {
    AddArrow();
  }
  SetupGems();
}

// UpdateMesh calls this while the grid is still being built, when rocks in later cells may not
// exist yet. LoadMesh calls it again once the points have been created.
void GardenPortal::PointAtGemRocks() {
  if (!data.purchased) {
    return;
  }
  for (const Ref<GardenGemRock>& rock : Controller()->uncollectedGems) {
    const int gem = static_cast<int>(rock->data.gemType);
    // A gem type beyond the enum is passed on as -1: Purple gives 2, but a stored 3 gives -1.
    rock->AddArrow(false, gem > kLastGem ? -1 : gem);
  }
}

void GardenPortal::ShowGemProgress() {
  gemProgress->SetActive(true);
  const Ref<SceneObject> display = gemProgress->Child(0);
  for (int i = 0; i <= kAllGemsChild; ++i) {
    // While a gem is missing, children 0 to 3 are shown and 4 is hidden; with all gems it is the
    // other way round.
    display->Child(i)->SetActive((i == kAllGemsChild) == data.HasAllGems());
  }
  int child = 0;
  for (const PortalGems gem : kGemsOnDisplay) {
    // The display has its own order: Purple is child 0 here, but has the value 2 in the enum.
    display->Child(child++)->Get<Image>()->SetColor(data.HasGem(gem) ? kWhite : kMissingGem);
  }
}

void GardenPortal::SetupGems() {
  for (int i = 0; i < Count(gems); ++i) {
    // The index is the gem's value, so the list must keep the order of PortalGems: entry 2 is
    // shown for Purple.
    gems[i]->SetActive(data.HasGem(static_cast<PortalGems>(i)));
  }
}
