// The Brewlets and super creatures that live in the open world.

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundation/common/editor_actions.h"
#include "foundation/save/player_data.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/agents/garden_super_creature.h"
#include "garden/buildings/garden_building.h"
#include "garden/garden_controller.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"

namespace {

// Keeps three things in step: the records in grid.brewlets, the live agents in brewlets that share
// those records, and the jobs and slots that points on the grid hold under a Brewlet's id.
// RestoreBrewlets makes agents from the records and drops those that cannot stand; AddBrewlet with
// an id makes both, and RemoveBrewlet frees the work before it drops both. Points are looked up by
// cell to free work, so pois must be filled before any of this runs. Super creatures have only
// their agents in a list of their own.
constexpr float kSuperCreatureSeconds = 20;

std::vector<Ref<IngredientBase>> UnlockedIngredientsOf(const IngredientGroup& group) {
  std::vector<Ref<IngredientBase>> unlocked;
  for (const IngredientId& id : group.ingredients) {
    if (PlayerData::IsIngredientUnlocked(id.name)) {
      unlocked.push_back(id.Ingredient());
    }
  }
  return unlocked;
}

/// Whether what its record says it is doing is really going on.
bool IsWorkReal(const GardenController& garden, const BrewletData& record) {
  if (record.brewletState == BrewletState::ExecutingPOI) {
    const Ref<GardenPOI> poi = garden.GetGardenPOI(record.poiPosition);
    // The job must be running and carry this id. If Brewlet 7 claims a cell where 9 is at work,
    // the claim of 7 is not real.
    return poi && poi->baseData->isExecuting && poi->baseData->executingBrewletId == record.brewletId;
  }
  if (record.brewletState == BrewletState::InBuilding) {
    const auto building = garden.GetGardenPOI(record.buildingPosition).As<GardenBuilding>();
    return building && building->GetSlotPivot(record.brewletId);
  }
  // The other states claim neither a job nor a slot, so there is nothing to disprove.
  return true;
}

}  // namespace

void GardenController::RestoreBrewlets() {
  std::vector<std::shared_ptr<BrewletData>> gone;
  for (const std::shared_ptr<BrewletData>& record : grid.brewlets) {
    if (!PlayerData::GetSavedBrewlet(record->brewletId)) {
      ReleaseWorkOf(*record);
      // Collected here and erased after the loop, since erasing now would invalidate the iteration
      // over grid.brewlets.
      gone.push_back(record);
      continue;
    }
    // A damaged save may place one Brewlet twice: the first record is the one that stands.
    if (const Ref<GardenBrewlet> twin = FindBrewlet(record->brewletId)) {
      ReleaseWorkOfTwin(*record, *twin->brewletData);
      gone.push_back(record);
      continue;
    }
    const Ref<GardenBrewlet> brewlet = CreateBrewletObj(record);
    // A Brewlet saved on its way somewhere starts again as idle. What it had reserved, such as a
    // slot in a building, is released first, while the record still says where that is.
    if (brewlet->State() != BrewletState::ExecutingPOI && brewlet->State() != BrewletState::InBuilding) {
      ReleaseWorkOf(*record);
      brewlet->SetIdle();
    }
  }
  std::erase_if(grid.brewlets, [&gone](const auto& record) { return Contains(gone, record); });

  // Only now that all are there can each see what is taken.
  for (const Ref<GardenBrewlet>& brewlet : brewlets) {
    if (brewlet->State() == BrewletState::Idle) {
      brewlet->ActivateIdleBrewlet();
    }
  }
}

void GardenController::ReleaseStrandedBrewlets() {
  for (const Ref<GardenBrewlet>& brewlet : brewlets) {
    // Only the agent is reset. There is no job or slot to free, because the test has just shown
    // that none is held under its id.
    if (!IsWorkReal(*this, *brewlet->brewletData)) {
      brewlet->SetIdle();
    }
  }
}

// The record is corrected in place, so the clamped position is also the one that gets saved. The
// agent joins the list only after loading, so FindBrewlet never returns one without its record.
Ref<GardenBrewlet> GardenController::CreateBrewletObj(const std::shared_ptr<BrewletData>& record) {
  // A Brewlet dropped or saved while held off the grid would stand where no path leads.
  record->position = grid.ClampToGrid(record->position);
  const Ref<GardenBrewlet> brewlet = Instantiate(LevelAssets::Instance()->gardenBrewlet, Owner());
  brewlet->LoadData(record);
  brewlets.push_back(brewlet);
  return brewlet;
}

void GardenController::ReleaseSlotOf(const BrewletData& record) {
  const auto building = GetGardenPOI(record.buildingPosition).As<GardenBuilding>();
  // The position alone proves nothing, as it may be left over or lie outside the grid, where the
  // lookup gives an empty result. HasBuilding decides whether it counts.
  if (record.HasBuilding() && building) {
    building->ClearBrewletSlot(record.brewletId);
  }
}

void GardenController::ReleaseWorkOf(const BrewletData& record) {
  ReleaseSlotOf(record);
  const Ref<GardenPOI> poi = GetGardenPOI(record.poiPosition);
  if (record.brewletState == BrewletState::ExecutingPOI && poi && poi->baseData->isExecuting) {
    poi->CancelExecute();
  }
}

void GardenController::ReleaseWorkOfTwin(const BrewletData& record, const BrewletData& twin) {
  // Slots and jobs are held by id, so what the two records share is the twin's.
  if (!twin.HasBuilding() || twin.buildingPosition != record.buildingPosition) {
    ReleaseSlotOf(record);
  }
  const Ref<GardenPOI> poi = GetGardenPOI(record.poiPosition);
  const bool isTwinsJob =
      twin.brewletState == BrewletState::ExecutingPOI && twin.poiPosition == record.poiPosition;
  if (record.brewletState == BrewletState::ExecutingPOI && poi && poi->baseData->isExecuting && !isTwinsJob) {
    poi->CancelExecute();
  }
}

void GardenController::AddBrewlet(int brewletId, Vec3 worldPoint) {
  // The id must belong to a saved Brewlet, as the result is read untested. Its names are copied,
  // so a later rename reaches a placed Brewlet through SetBrewletName.
  const std::shared_ptr<SavedBrewlet> saved = PlayerData::GetSavedBrewlet(brewletId);
  const auto record = std::make_shared<BrewletData>();
  record->brewletId = brewletId;
  record->firstName = saved->firstName;
  record->name = saved->name;
  record->tier = saved->tier;
  record->rarity = saved->GetContributionRarity();
  record->position = grid.WorldToGrid(worldPoint);
  record->stamina = brewletMaxStamina;
  grid.brewlets.push_back(record);

  const Ref<GardenBrewlet> brewlet = CreateBrewletObj(record);
  input.Grab(brewlet);
  brewlet->Emerge(worldPoint);
}

void GardenController::AddBrewlet() {
  const auto saved = std::make_shared<SavedBrewlet>();
  for (const std::string& groupName : LevelAssets::IngredientGroupNames()) {
    const auto unlocked = UnlockedIngredientsOf(*LevelAssets::GetIngredientGroup(groupName));
    // A group with nothing unlocked is skipped, since there would be no valid index to draw. The
    // Brewlet may thus have fewer ingredients than there are groups.
    if (!unlocked.empty()) {
      const Ref<IngredientBase> ingredient = unlocked[Random().Int(0, Count(unlocked))];
      // Name and contribution are added together, so the same index in both lists means the same
      // ingredient.
      saved->ingredients.push_back(ingredient->Name());
      saved->contributions.push_back(ingredient->prizeContribution);
    }
  }
  PlayerData::SaveBrewlet(saved);
}

void GardenController::RemoveBrewlet(Ref<GardenBrewlet> brewlet) {
  // The record doubles as the sign that the Brewlet is still placed: a second call for the same
  // one finds none and changes nothing.
  const std::shared_ptr<BrewletData> record = grid.GetBrewletData(brewlet->brewletData->brewletId);
  if (!record) {
    return;
  }
  const BrewletData& data = *brewlet->brewletData;
  if (data.brewletState == BrewletState::ExecutingPOI) {
    if (const Ref<GardenPOI> poi = brewlet->CurrentPOI()) {
      poi->CancelExecute();
    }
  }
  ReleaseSlotOf(data);
  RemoveFirst(grid.brewlets, record);
  RemoveFirst(brewlets, brewlet);
  // So that it takes up no work in what is left of the frame.
  brewlet->Owner()->SetActive(false);
  EditorActions::DestroyImmidiate(brewlet->Owner());
}

void GardenController::RecallAllBrewlets() {
  // Goes over a copy, because RemoveBrewlet erases from brewlets.
  for (const Ref<GardenBrewlet>& brewlet : std::vector(brewlets)) {
    RemoveBrewlet(brewlet);
  }
}

Ref<GardenBrewlet> GardenController::FindBrewlet(int brewletId) const {
  for (const Ref<GardenBrewlet>& brewlet : brewlets) {
    if (brewlet->brewletData->brewletId == brewletId) {
      return brewlet;
    }
  }
  return nullptr;
}

void GardenController::SetBrewletName(int brewletId, const std::string& firstName, const std::string& name) {
  // Its agent shares this record.
  if (const std::shared_ptr<BrewletData> record = grid.GetBrewletData(brewletId)) {
    record->firstName = firstName;
    record->name = name;
  }
}

Ref<GardenSuperCreature> GardenController::AddSuperCreature(Vec2Int cell) {
  const Ref<GardenSuperCreature> creature =
      Instantiate(LevelAssets::Instance()->gardenSuperCreature, grid.GridPosToWorld(cell), Quat(), Owner());
  creature->Owner()->SetName(ToText(Random().Value()));
  creature->data.position = cell;
  creature->data.durationLeft = kSuperCreatureSeconds;
  superCreatures.push_back(creature);
  return creature;
}

void GardenController::RemoveSuperCreature(Ref<GardenSuperCreature> creature) {
  // Off the list before it vanishes, so AddEggPOI no longer counts it from this moment on.
  RemoveFirst(superCreatures, creature);
  creature->Vanish();
}
