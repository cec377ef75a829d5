#pragma once

#include <string>
#include <vector>

#include "foundation/save/saved_brewlet.h"
#include "foundation/screens/ui_popup.h"
#include "shell/screens/beastiary_page.h"

class BeastiaryElement;
class PrizeBody;
class ScrollView;

/// The collection: a page for each number of ingredients, with a live model for each combination. Only four
/// rows of cells exist, which move as the list scrolls, and their models are pooled.
class UI_Beastiary : public UI_Popup {
 public:
  /// What a cell shows.
  struct Entry {
    static Entry GetEntry(const BeastiaryPage::Combination& combination);

    /// Its place on the page.
    int entryNum = -1;
    std::vector<std::string> ingredients;
    SavedBrewlet::Contributions contributions;
    /// The tribe name.
    std::string name;
    BrewletRarity rarity = BrewletRarity::Common;
    /// Nothing until it has been brewed. It comes with the page's list of brews: a brew of six is listed
    /// without its second colour, and a search among the saved brews of five would leave it black.
    std::optional<int> tier;
  };

  void Describe(Fields& fields) override;

  using UI_Popup::Close;
  void Close(Action onComplete) override;

  void SetupPage(int ingredientsCount);
  void ClickedSetPage(int pageIngedientCount);
  int TotalEntryCount() const;

  // For the cells.
  bool IsUnlocked(const std::string& ingredientName) const;
  /// Empty when there is no such body.
  Ref<PrizeBody> GetPooledBody(const std::string& bodyName, Ref<SceneObject> parent);
  void PoolBody(Ref<PrizeBody> brewlet);
  /// The combination keeps its tag until the popup closes.
  void QueueHasShownAsNew(const std::vector<std::string>& ingredients);

 private:
  static constexpr int kRows = 4;

  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;
  void OnQuit() override;

  void InitGrid();
  int FirstVisibleRow() const;
  /// After a mere scroll, the rows that stay in view already show their entries: dressing them again would
  /// cost a frame of scrolling four rows' work in place of one.
  void SetElementPositions(bool onlyNewRows = false);
  void PlaceElement(BeastiaryElement& element, int row, int column);
  void CommitShownAsNew();

  Ref<UiRect> content;
  Vec2 elementSize{300};
  float spacing = 50;
  int brewletsPrRow = 3;
  Ref<BeastiaryElement> elementTemplate;

  Ref<ScrollView> scroll;
  BeastiaryPage page;
  /// In the order in which they are shown.
  std::vector<Ref<BeastiaryElement>> elements;
  /// The row that the first cells stand for.
  int currentScrollIdx = -1;
  std::vector<Ref<PrizeBody>> bodyPool;
  std::vector<std::string> unlockedIngredients;
  std::vector<std::vector<std::string>> queuedNewIngredients;
  bool didQuit = false;
  /// When the heartbeat was last logged.
  float time = 0;
};
