// The creature bar: an entry for each Brewlet that is in neither world.

#include "engine/core/lists.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/ui_rect.h"
#include "foundation/common/editor_actions.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_store.h"
#include "garden/screens/ui_garden.h"
#include "shell/screens/brewlet_element.h"
#include "shell/screens/template_list.h"

namespace {

constexpr float kGrowSeconds = 0.2f;
/// The share of the bar's height, from its pivot up, in which it takes a Brewlet back.
constexpr float kTakeBackHeight = 0.75f;

/// In the second world the player is first to find the cauldron.
bool IsBarLocked() {
  return PlayerData::WorldIdx() == 1 && !PlayerData::HasMergedBrewlet();
}

}  // namespace

Ref<ScrollView> UI_Garden::ScrollRect() {
  // Looked up once and then kept. The search includes inactive objects, so a bar that starts out
  // switched off is still found.
  if (!scrollRect) {
    scrollRect = Owner()->GetInChildren<ScrollView>(Inactive::Include);
  }
  return scrollRect;
}

void UI_Garden::ShowBar(bool shown) {
  ScrollRect()->Owner()->SetActive(shown);
}

void UI_Garden::ToggleScrollRect() {
  // An empty or locked bar is hidden. AddBrewletElement does not call this, so whoever adds
  // entries has to call it afterwards, as FillBar and AddMissingBrewlets do.
  ShowBar(!brewletElements.empty() && !IsBarLocked());
}

// The test looks at height alone: there is no bound on x and none below the pivot. In a bar 200
// high, a local y of 149 counts as over it and 150 does not. A pixel that gives no local point is
// not over the bar.
bool UI_Garden::IsOverBar(Vec2 pixel) {
  UiRect& bar = ScrollRect()->GetRect();
  bar.Place();
  const std::optional<Vec2> local = bar.ScreenToLocal(pixel);
  return local && local->y < kTakeBackHeight * bar.Height();
}

void UI_Garden::UpdateLayoutGroup() {
  // A hidden bar is not arranged.
  if (ScrollRect()->Owner()->IsActive()) {
    scrollGroup->Arrange();
  }
}

std::vector<std::shared_ptr<SavedBrewlet>> UI_Garden::UnplacedBrewlets() {
  const std::optional<GardenGrid> otherWorld = GardenStore::Peek(PlayerData::WorldIdx() == 1 ? 0 : 1);
  // This is a copy of the list, so the erasing below leaves the save data alone, while the
  // pointers still lead to the same saved records.
  std::vector<std::shared_ptr<SavedBrewlet>> unplaced = PlayerData::GetSavedBrewlets()->brewlets;
  std::erase_if(unplaced, [&otherWorld](const std::shared_ptr<SavedBrewlet>& saved) {
    // The current world is asked through its live garden and the other one through its stored
    // grid. If there is no such grid, the live garden alone decides.
    return GardenController::Instance()->FindBrewlet(saved->brewletId) ||
           (otherWorld && otherWorld->GetBrewletData(saved->brewletId));
  });
  return unplaced;
}

void UI_Garden::FillBar() {
  brewletElementTemplate->Owner()->SetActive(false);
  ShrinkList(brewletElements, 0);
  for (const std::shared_ptr<SavedBrewlet>& saved : UnplacedBrewlets()) {
    AddBrewletElement(saved);
  }
  ToggleScrollRect();
}

Ref<BrewletElement> UI_Garden::AddBrewletElement(const std::shared_ptr<SavedBrewlet>& savedBrewlet) {
  if (GardenController::Instance()->showDragBrewletInTutorial && !IsBarLocked()) {
    CanvasController::GetOverlay<UI_Tutorial>()->ShowTutorial(UI_Tutorial::TutorialID::garden);
  }
  const Ref<BrewletElement> element = ShowCopyOf(brewletElementTemplate);
  brewletElements.push_back(element);
  element->Setup(savedBrewlet);
  return element;
}

void UI_Garden::RemoveElement(Ref<BrewletElement> element) {
  element->savedBrewlet->hideNewTag = true;
  // The entry has to leave the list before AddMissingBrewlets runs, which skips a Brewlet that
  // still has an entry.
  RemoveFirst(brewletElements, element);
  EditorActions::DestroyImmidiate(element->Owner());
  // The Brewlet may have been carried back while its entry was still shrinking.
  if (!GardenController::Instance()->FindBrewlet(element->savedBrewlet->brewletId)) {
    AddMissingBrewlets();
  }
  ToggleScrollRect();
}

void UI_Garden::AddMissingBrewlets() {
  for (const std::shared_ptr<SavedBrewlet>& saved : UnplacedBrewlets()) {
    const auto showsIt = [&saved](const Ref<BrewletElement>& element) {
      return element->savedBrewlet == saved;
    };
    // Entries are matched by pointer, not by id.
    if (std::ranges::none_of(brewletElements, showsIt)) {
      GrowIn(AddBrewletElement(saved));
    }
  }
  std::ranges::sort(brewletElements, {},
                    [](const Ref<BrewletElement>& element) { return element->savedBrewlet->brewletId; });
  // Moving each entry to the end in turn leaves the siblings in list order: ids 3, 5 and 9 end up
  // as 3, 5, 9.
  for (const Ref<BrewletElement>& element : brewletElements) {
    element->Owner()->SetAsLastSibling();
  }
  ToggleScrollRect();
}

void UI_Garden::GrowIn(Ref<BrewletElement> element) {
  // The entry stays disabled until the growth is over, when the second callback enables it again.
  element->disabled = true;
  const auto grow = element->WhileAlive([this, element](float t) {
    element->Owner()->SetLocalScale(Vec3(t));
    // The entry's scale changes at each step, so the row is arranged again each time.
    UpdateLayoutGroup();
  });
  RoutineHelper::Lerp(kGrowSeconds, grow, element->WhileAlive([element] { element->disabled = false; }));
}
