/*
 * Shows one page of brew combinations at a time as a scrolling grid drawn with a fixed set of
 * cells. OnEnable picks a page, and SetupPage builds its list, sizes the content and places the
 * cells. From then on OnAfterFrame compares the first visible row with the one last placed, and
 * cells move from one end to the other as rows come into view. Cells borrow models from bodyPool,
 * and combinations seen as new wait in a queue that is saved when the popup is disabled or the
 * game quits.
 */
#include "shell/screens/ui_beastiary.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/screens/ui_garden.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"
#include "level/ingredients/ingredient_base.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/game/game_manager.h"
#include "shell/screens/beastiary_element.h"
#include "shell/screens/template_list.h"
#include "shell/screens/ui_main.h"

namespace {

constexpr int kFirstPage = 3;

/// That of a Brewlet hatched since the last visit, or else the one that was last looked at.
int TakeOpeningPage() {
  int page = PlayerData::LastWatchedBeastiaryPage();
  if (PlayerData::LastBrewletCreatedIngredientCount() > 0) {
    page = PlayerData::LastBrewletCreatedIngredientCount();
    // Cleared once read, so that a hatched Brewlet chooses the page for one visit only.
    PlayerData::SetLastBrewletCreatedIngredientCount(0);
  }
  // A brew of two ingredients opens its own page, though only pages 3 and up have a button.
  return page > 0 ? page : kFirstPage;
}

void SwitchCamera(bool on) {
  const Ref<GameManager> manager = GameManager::ExistingInstance();
  if (manager && manager->beastiaryCam) {
    manager->beastiaryCam->SetEnabled(on);
  }
}

}  // namespace

UI_Beastiary::Entry UI_Beastiary::Entry::GetEntry(const BeastiaryPage::Combination& combination) {
  Entry entry;
  entry.ingredients = combination.ingredients;
  entry.tier = combination.tier;
  for (const std::string& name : entry.ingredients) {
    entry.contributions.push_back(LevelAssets::GetIngredient(name)->prizeContribution);
  }
  entry.name = SavedBrewlet::GetContributionName(entry.contributions);
  entry.rarity = SavedBrewlet::GetContributionRarity(entry.contributions);
  return entry;
}

void UI_Beastiary::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("content", content);
  fields.Value("elementSize", elementSize);
  fields.Value("spacing", spacing);
  fields.Value("brewletsPrRow", brewletsPrRow);
  fields.Value("elementTemplate", elementTemplate);
  fields.Message("ClickedSetPage", &UI_Beastiary::ClickedSetPage);
}

void UI_Beastiary::Close(Action onComplete) {
  UI_Popup::Close(std::move(onComplete));
  const Ref<UI_Garden> garden = CanvasController::GetPanel<UI_Garden>();
  if (garden && garden->Owner()->IsActive()) {
    garden->ToggleBeastiaryNewTag();
  } else {
    ZNTOOL::YuansHTPanel::Instance()->SetHTState(true);
  }
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
}

void UI_Beastiary::SetupPage(int ingredientsCount) {
  const int count = std::min(ingredientsCount, BeastiaryPage::kMostIngredients);
  if (const Ref<SceneObject> tab = Owner()->FindDescendant("PageSelect/" + ToText(count))) {
    tab->Get<Button>()->Select();
  }
  PlayerData::SetLastWatchedBeastiaryPage(count);

  // A snapshot that IsUnlocked answers from, so an ingredient unlocked later counts only after the
  // next SetupPage.
  unlockedIngredients = LevelAssets::IngredientNames();
  std::erase_if(unlockedIngredients,
                [](const std::string& name) { return !PlayerData::IsIngredientUnlocked(name); });
  page = BeastiaryPage(count, LevelAssets::Instance()->ingredientGroups,
                       PlayerData::GetUnlockedBrewletCombinations().combinations);

  // The order matters: the height needs the new page's entries, and the cells take their rows from
  // the scroll offset, which must be back at the start. The whole grid is placed anew, since the
  // same row now stands for other entries.
  InitGrid();
  scroll->ScrollToStart();
  SetElementPositions();
}

void UI_Beastiary::ClickedSetPage(int pageIngedientCount) {
  SetupPage(pageIngedientCount);
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
}

int UI_Beastiary::TotalEntryCount() const {
  return Count(page.AllBrewlets());
}

bool UI_Beastiary::IsUnlocked(const std::string& ingredientName) const {
  return Contains(unlockedIngredients, ingredientName);
}

// Matches by name, so a body is reused only while its name equals bodyName; with none waiting, the
// original is copied. A body handed out leaves the pool until it is returned through PoolBody.
Ref<PrizeBody> UI_Beastiary::GetPooledBody(const std::string& bodyName, Ref<SceneObject> parent) {
  const auto pooled = std::ranges::find(bodyPool, bodyName, [](Ref<PrizeBody> body) { return body->Name(); });
  if (pooled == bodyPool.end()) {
    const Ref<PrizeBody> original = MeshAssets::GetPrizeBody(bodyName);
    return original ? Instantiate(original, parent) : nullptr;
  }
  const Ref<PrizeBody> body = *pooled;
  bodyPool.erase(pooled);
  body->Owner()->SetParent(parent, KeepPose::Local);
  body->Owner()->SetActive(true);
  return body;
}

void UI_Beastiary::PoolBody(Ref<PrizeBody> brewlet) {
  // A body must be handed in once per use, or two cells could be given the same model.
  bodyPool.push_back(brewlet);
  brewlet->Owner()->SetParent(Owner(), KeepPose::Local);
  brewlet->Owner()->SetActive(false);
}

void UI_Beastiary::QueueHasShownAsNew(const std::vector<std::string>& ingredients) {
  if (!Contains(queuedNewIngredients, ingredients)) {
    queuedNewIngredients.push_back(ingredients);
    return;
  }
  for (const std::string& name : ingredients) {
    LogError(name);
  }
}

void UI_Beastiary::OnEnable() {
  UI_Popup::OnEnable();
  scroll = Owner()->GetInChildren<ScrollView>();
  SetupPage(TakeOpeningPage());
  CanvasController::GetOverlay<UI_Tutorial>()->HideTutorials();
  SwitchCamera(true);
  ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::game_fail);
}

void UI_Beastiary::OnAfterFrame() {
  if (Clock::Time() - time > 1) {
    time = Clock::Time();
    LogInfo("1111111111111111111");
  }
  if (FirstVisibleRow() != currentScrollIdx) {
    SetElementPositions(true);
  }
}

void UI_Beastiary::OnDisable() {
  CommitShownAsNew();
  const Ref<CanvasController> screens = CanvasController::ExistingInstance();
  // On a quit there is nothing left to refresh, and the queue has been saved by then.
  if (didQuit || !screens) {
    return;
  }
  if (const Ref<UI_Main> main = CanvasController::GetPanel<UI_Main>()) {
    main->ToggleBeastiaryNewTag();
  }
  // Close refreshed the garden's tag before the entries counted as seen.
  if (const Ref<UI_Garden> garden = CanvasController::GetPanel<UI_Garden>()) {
    garden->ToggleBeastiaryNewTag();
  }
  SwitchCamera(false);
}

void UI_Beastiary::OnQuit() {
  didQuit = true;
  CommitShownAsNew();
}

void UI_Beastiary::InitGrid() {
  // A last row that is not full counts too, or it could never be scrolled into view.
  const int rowCount = (TotalEntryCount() + brewletsPrRow - 1) / brewletsPrRow;
  // With the default sizes and three to a row, 7 entries make (7 + 2) / 3 = 3 rows and a height of
  // 350 * 3 + 50 = 1100. The last term leaves a gap both above the first row and below the last.
  content->SetHeight((elementSize.y + spacing) * static_cast<float>(rowCount) + spacing);
  elementTemplate->Get<UiRect>()->SetSize(elementSize);
  // Pages share the cells: with three to a row, 3 * 4 = 12 are made the first time and none after
  // that.
  GrowList(elements, elementTemplate, brewletsPrRow * kRows);
}

int UI_Beastiary::FirstVisibleRow() const {
  // The row changes as the next one's top edge reaches the top. With the defaults, row 1 starts at
  // 400, and (400 - 50) / 350 = 1; at 399 the cast still cuts down to 0.
  return static_cast<int>((content->Offset().y - spacing) / (spacing + elementSize.y));
}

void UI_Beastiary::SetElementPositions(bool onlyNewRows) {
  // The rows that stay in view keep their cells.
  const int firstRow = FirstVisibleRow();
  // The second remainder brings an upward scroll into the range 0 to 3. From row 5 to row 4, -1
  // becomes 3, so the cells of row 8 move to the front and become row 4.
  const int rowsTurned = ((firstRow - currentScrollIdx) % kRows + kRows) % kRows;
  const int cellsTurned = rowsTurned * brewletsPrRow;
  std::rotate(elements.begin(), elements.begin() + cellsTurned, elements.end());
  const int oldFirstRow = std::exchange(currentScrollIdx, firstRow);
  for (int i = 0; i < Count(elements); ++i) {
    const int row = firstRow + i / brewletsPrRow;
    // From row 0 to row 1 only row 4 is new; a jump of four rows or more places them all.
    if (!onlyNewRows || row < oldFirstRow || row >= oldFirstRow + kRows) {
      PlaceElement(*elements[i], row, i % brewletsPrRow);
    }
  }
}

void UI_Beastiary::PlaceElement(BeastiaryElement& element, int row, int column) {
  const Vec2 step = elementSize + spacing;
  const float fromCentre = static_cast<float>(column) - static_cast<float>(brewletsPrRow - 1) / 2;
  const Vec2 fromTop(step.x * fromCentre, -(step.y * static_cast<float>(row) + spacing + elementSize.y / 2));
  element.Get<UiRect>()->SetOffset(fromTop);

  const int entryNum = row * brewletsPrRow + column;
  // Cells past the last entry are hidden: with three to a row, a page of 7 leaves places 7 to 11
  // empty.
  if (!HasIndex(page.AllBrewlets(), entryNum)) {
    element.Owner()->SetActive(false);
    LogError("BUG!");
    return;
  }
  Entry entry = Entry::GetEntry(page.AllBrewlets()[entryNum]);
  entry.entryNum = entryNum;
  element.Setup(entry);
}

void UI_Beastiary::CommitShownAsNew() {
  // The queue is emptied as it is taken, so an OnDisable after OnQuit saves nothing twice.
  for (const std::vector<std::string>& ingredients : std::exchange(queuedNewIngredients, {})) {
    PlayerData::ShowAsNewInBeastiary(ingredients);
  }
}
