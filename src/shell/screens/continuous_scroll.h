#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class ScrollView;
class UiRect;
class UI_LevelElementBase;

/// A scrolling grid of level buttons for long lists: it keeps only enough to fill the view, and reuses them.
/// Its screen calls `Initialize` and answers the two events. A "row" runs across the scroll direction.
class ContinuousScroll : public Component {
 public:
  void Describe(Fields& fields) override;

  void Initialize();
  void ClickedLevel(int levelIdx) { clickedLevel.Raise(levelIdx); }
  bool IsVertical() const;

  Event<int> clickedLevel;
  /// Asked, whenever this is enabled again, for the level to scroll to.
  std::function<int()> getStartElementIdx;

 private:
  void OnEnable() override;
  void OnFrame() override;

  void Init();
  void FollowOrientation();
  void SetContentSize();
  void EnsureElementCount();
  void TryPlaceElements(bool force);
  int FirstVisibleRow() const;
  Vec2 OffsetOf(int levelIdx) const;
  Vec2 CellSize() const;
  /// From one row to the next.
  float RowStep() const;
  int RowOf(int levelIdx) const { return columnCount > 0 ? levelIdx / columnCount : 0; }

  Ref<UI_LevelElementBase> levelElementTemplate;
  Ref<ScrollView> scrollRect;
  Ref<UiRect> content;
  Vec2 spacing{20};
  /// The room before the first row and after the last.
  Vec2 borderTopBot{20};
  int portraitColumnCount = 2;
  int landscapeColumnCount = 6;
  /// The highest index that is shown.
  int elementsTotalCount = 0;

  std::vector<Ref<UI_LevelElementBase>> elements;
  int lastStartIdx = -1;
  int columnCount = 8;
  int lastColumnCount = 0;
  bool init = false;
  bool isLandscape = false;
  bool forceUpdate = false;
};
