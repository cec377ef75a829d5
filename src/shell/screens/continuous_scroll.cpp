/*
 * Places a small set of buttons over a long grid of levels and moves them to other levels as the
 * list scrolls. Each frame it works out the first visible row from the content's offset, and sets
 * the buttons up again only if that row, the column count or the number of buttons changed, or if
 * a pass is forced. Nothing is placed until Initialize has run.
 */
#include "shell/screens/continuous_scroll.h"

#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/scroll_view.h"
#include "shell/screens/template_list.h"
#include "shell/screens/ui_level_element.h"

void ContinuousScroll::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("levelElementTemplate", levelElementTemplate);
  fields.Value("scrollRect", scrollRect);
  fields.Value("content", content);
  fields.Value("spacing", spacing);
  fields.Value("borderTopBot", borderTopBot);
  fields.Value("portraitColumnCount", portraitColumnCount);
  fields.Value("landscapeColumnCount", landscapeColumnCount);
  fields.Value("elementsTotalCount", elementsTotalCount);
}

void ContinuousScroll::Initialize() {
  // Buttons of an earlier start would otherwise stay in the list's place, shown and answering taps.
  ShrinkList(elements, 0);
  FollowOrientation();
  lastColumnCount = columnCount;
  Init();
  TryPlaceElements(true);
}

bool ContinuousScroll::IsVertical() const {
  return !scrollRect->IsHorizontal();
}

void ContinuousScroll::OnEnable() {
  if (!init) {
    return;
  }
  // The levels may look different since the list was last shown, so the buttons are set up again
  // even if the first row is the same.
  forceUpdate = true;
  // One row before the wanted level stays in view. With nobody to ask, the list starts at its top.
  const int start = getStartElementIdx ? getStartElementIdx() : 0;
  const auto rowsBefore = [start](int perRow, int divisor) {
    return static_cast<float>(start - perRow) / static_cast<float>(std::max(divisor, 1));
  };
  // For level 10 in a vertical list of 2 columns, with a border of 20 and a row step of 120, (10 -
  // 2) / 2 = 4 rows go before, and the offset is 20 + 4 * 120 = 500.
  Vec2 offset = content->Offset();
  if (IsVertical()) {
    offset.y = borderTopBot.x + rowsBefore(portraitColumnCount, columnCount) * RowStep();
  } else {
    offset.x = borderTopBot.x - rowsBefore(landscapeColumnCount, landscapeColumnCount) * RowStep();
  }
  content->SetOffset(offset);
  OnFrame();
}

void ContinuousScroll::OnFrame() {
  // Until Initialize there is no grid to place.
  if (!init) {
    return;
  }
  const bool wasLandscape = isLandscape;
  FollowOrientation();
  TryPlaceElements(forceUpdate || wasLandscape != isLandscape || Input::KeyPressed(Key::Space));
  forceUpdate = false;
}

void ContinuousScroll::Init() {
  if (std::exchange(init, true)) {
    return;
  }
  // The content and the buttons share this start edge, top or left, from which OffsetOf measures.
  const Vec2 startEdge = IsVertical() ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
  content->SetPivot(startEdge);
  levelElementTemplate->Get<UiRect>()->SetAnchors(Anchors::At(startEdge));
  if (IsVertical()) {
    content->SetAnchors({{0, 1}, {1, 1}});
    content->SetOffset({});
  } else {
    content->SetAnchors({{0, 0}, {0, 1}});
    content->SetHeight(content->ParentRect()->Height());
  }
}

void ContinuousScroll::FollowOrientation() {
  isLandscape = Screen::Width() > Screen::Height();
  columnCount = isLandscape ? landscapeColumnCount : portraitColumnCount;
}

void ContinuousScroll::SetContentSize() {
  const int along = IsVertical() ? 1 : 0;
  // elementsTotalCount is the highest index, so this is the last row's index, and that row's own
  // cell is added below. Index 9 in 2 columns gives 4: with cells of 100, gaps of 20 and borders
  // of 20, the length is 20 + 480 + 100 + 20 = 620.
  const auto fullRows = static_cast<float>(RowOf(elementsTotalCount));
  Vec2 size = content->Size();
  size[along] = borderTopBot.x + fullRows * RowStep() + CellSize()[along] + borderTopBot.y;
  content->SetSize(size);
}

void ContinuousScroll::EnsureElementCount() {
  constexpr int kSpareRows = 2;
  // The larger of the two counts is used, so the buttons suffice in either direction. A view of
  // 400 by 800 with cells of 100 needs (8 + 2) * 2 = 20 buttons in 2 columns.
  const Vec2 inView = scrollRect->Viewport()->Size() / CellSize();
  const int needed = (CeilToInt(std::max(inView.x, inView.y)) + kSpareRows) * columnCount;
  GrowList(elements, levelElementTemplate, needed);
  ShrinkList(elements, needed);
}

// The count is checked on every pass, forced ones too: a turn of the screen forces one, and the buttons
// that its new columns need would otherwise wait unplaced until the list scrolled. For the same reason a
// pass that changes the count places every button.
void ContinuousScroll::TryPlaceElements(bool force) {
  const int countBefore = Count(elements);
  EnsureElementCount();
  const bool gridChanged =
      std::exchange(lastColumnCount, columnCount) != columnCount || countBefore != Count(elements);
  const int start = FirstVisibleRow() * columnCount;
  if (!force && !gridChanged && start == lastStartIdx) {
    return;
  }
  lastStartIdx = start;
  SetContentSize();
  for (int i = 0; i < Count(elements); ++i) {
    const int levelIdx = start + i;
    const Ref<SceneObject> object = elements[i]->Owner();
    // The highest index is itself shown; buttons beyond it are hidden.
    object->SetActive(levelIdx <= elementsTotalCount);
    if (object->IsActive()) {
      elements[i]->Setup(levelIdx, WhileAlive([this, levelIdx] { ClickedLevel(levelIdx); }));
      object->SetName("LevelButton_" + ToText(levelIdx + 1));
      object->Get<UiRect>()->SetOffset(OffsetOf(levelIdx));
    }
  }
}

int ContinuousScroll::FirstVisibleRow() const {
  const Vec2 offset = content->Offset();
  const float scrolled =
      IsVertical() ? offset.y - borderTopBot.x : borderTopBot.x - offset.x - 2 * CellSize().x;
  // Pulling the list past its start gives a negative value, which is held at row 0.
  return std::max(0, FloorToInt(scrolled / RowStep()));
}

// In a vertical list of 2 columns, level 5 is in row 2, half a column right of the centre. With
// cells of 100 and gaps and border of 20, its offset is (60, -310).
Vec2 ContinuousScroll::OffsetOf(int levelIdx) const {
  const int row = RowOf(levelIdx);
  const float fromCentre =
      static_cast<float>(levelIdx - row * columnCount) - static_cast<float>(columnCount - 1) / 2;
  const float along = borderTopBot.x + static_cast<float>(row) * RowStep();
  const Vec2 cell = CellSize();
  if (IsVertical()) {
    return {fromCentre * (cell.x + spacing.x), -(along + cell.y / 2)};
  }
  return {along + cell.x / 2, -fromCentre * (cell.y + spacing.y)};
}

Vec2 ContinuousScroll::CellSize() const {
  return levelElementTemplate->Get<UiRect>()->Size();
}

float ContinuousScroll::RowStep() const {
  return (CellSize() + spacing)[IsVertical() ? 1 : 0];
}
