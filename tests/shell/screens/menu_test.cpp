/*
 * Drives the real main menu and the popups around it, from the level dots to the bestiary. The
 * tests set up PlayerData or Preferences, call OpenMenu, reach objects by their names below the
 * canvas, tap them, and then check the scene, the save, the sound or the recorded Java calls. Tap
 * waits for the screens to settle, while TapOn is used where the moment just after the tap
 * matters. A last test sends random opens and closes to the canvas controller.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "foundation/audio/audio_save.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "garden/screens/ui_garden.h"
#include "level/content/level_assets.h"
#include "level/creature/prize_body.h"
#include "level/ingredients/ingredient_base.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/screens/beastiary_element.h"
#include "shell/screens/main_progress_dot_element.h"
#include "shell/screens/screens_test.h"
#include "shell/screens/ui_ingredient_purchase.h"
#include "shell/screens/ui_level_select.h"
#include "shell/screens/ui_main.h"
#include "support/fake_java_host.h"

namespace {

using QuillfernExtension::HapticFeedbackController;

class Menu : public ScreensTest {
 protected:
  /// A '+' for each level done, the number in brackets for the current one, and the numbers to come.
  static std::string Dots() {
    // A dot in which no label is found counts as done. With level 8 current among 6 to 10 this
    // gives "++[8]910".
    std::string dots;
    for (const auto& dot : Find({"Main"})->GetAllInChildren<MainProgressDotElement>()) {
      const Ref<Label> number = dot->Owner()->GetInChildren<Label>();
      const bool isCurrent = dot->Owner()->FindChild("Current")->IsActive();
      dots += !number ? "+" : isCurrent ? "[" + number->Text() + "]" : number->Text();
    }
    return dots;
  }

  // The index counts from zero, so Select(7) shows level 8. Opening the panel again is what brings
  // the dots up to date.
  static void Select(int levelIdx) {
    PlayerData::SetSelectedLevelIdx(levelIdx);
    CanvasController::Open(CanvasController::Panels::Main);
  }
};

TEST_F(Menu, ShowsTheLevelAmongItsFiveAndHoldsTheGardenBackAtFirst) {
  OpenMenu();
  EXPECT_EQ(Dots(), "[1]2345");
  EXPECT_FALSE(Find({"Main", "Garden"})->IsActive());

  Select(7);
  EXPECT_EQ(Dots(), "++[8]910");
  // Level 8 is the middle one of 6 to 10, hence half a bar.
  EXPECT_EQ(Find({"Main", "Progress/Fill"})->Get<Image>()->FillAmount(), 0.5f);
  EXPECT_TRUE(Find({"Main", "Garden"})->IsActive());

  // With 12 levels the group that begins at 11 has only two left to show, so the row must shrink
  // to two dots, and then grow back to five for level 1.
  LevelAssets::Funnel()->levels.resize(12);
  LevelAssets::Funnel()->Init();
  Select(10);
  EXPECT_EQ(Dots(), "[11]12");
  Select(0);
  EXPECT_EQ(Dots(), "[1]2345");
}

TEST_F(Menu, TheLevelSelectAndTheGardenTakeTheMenusPlaceAtOnce) {
  PlayerData::SetSelectedLevelIdx(1);
  OpenMenu();
  const Ref<SceneObject> menu = CanvasController::GetPanel<UI_Main>()->Owner();
  // TapOn and not Tap: the 0.7 seconds that Tap waits would hide a menu that slides away before it
  // goes.
  TapOn(Find({"Main", "LevelSelect"}));
  EXPECT_TRUE(CanvasController::GetPanel<UI_LevelSelect>()->Owner()->IsActive());
  EXPECT_FALSE(menu->IsActive()) << "the menu is not left to slide away first";

  CanvasController::Open(CanvasController::Panels::Main);
  // Gives the menu time to come back before its garden button is tapped.
  RunSeconds(0.5);
  TapOn(Find({"Main", "Garden"}));
  RunSeconds(0.52);
  EXPECT_TRUE(CanvasController::GetPanel<UI_Garden>()->Owner()->IsActive()) << "while the screen is black";
  EXPECT_FALSE(menu->IsActive());
}

TEST_F(Menu, EachSwitchDoesAllThatItSays) {
  OpenMenu();
  EXPECT_GT(Listen(1).Peak(), 0.01);
  Tap(Find({"Main", "Settings"}));
  EXPECT_FALSE(ZNTOOL::YuansHTPanel::Instance()->HTState());
  for (const char* option : {"Music", "Sound", "Vibration"}) {
    Tap(Find({"Popups/Settings", option}));
  }
  // The disjunction is false only if all three options are off, so one switch that failed to turn
  // fails the line.
  EXPECT_FALSE(PlayerData::MusicEnabled() || PlayerData::SoundEnabled() || PlayerData::VibrateEnabled());
  // The default of 1 would show if nothing had been stored, so a 0 proves that the switch wrote
  // it.
  EXPECT_EQ(Preferences::GetInt("HapticsEnabled", 1), 0);
  // The recording is dropped. It only runs the mix for half a second, so that what still sounds
  // from before does not count in the measurement below.
  Listen(0.5);
  TapOn(Find({"Popups/Settings", "Close"}));
  EXPECT_LT(Listen(1).Peak(), 0.001);
  // The panel's state was false while the settings were open, and closing them must bring it back.
  EXPECT_TRUE(ZNTOOL::YuansHTPanel::Instance()->HTState());

  Tap(Find({"Main", "Settings"}));
  Tap(Find({"Popups/Settings", "Music"}));
  // Only the music has been switched on again, so the sound heard here does not depend on the
  // sound option.
  EXPECT_GT(Listen(1).Peak(), 0.01);
  Tap(Find({"Popups/Settings", "Privacy"}));
  EXPECT_EQ(FakeJavaHost::Get().CallsOf("openPrivacyPolicy").size(), 1u);
}

/// Preferences as a damaged save may hold them: a row's option and its twin apart, or a flag out of range.
struct DamagedSwitches {
  const char* name;
  // Pairs of a preference key and the number to store under it, written in this order.
  std::vector<std::pair<const char*, int>> values;
};

// GoogleTest finds this by the argument's type. PrintToStringParamName makes the test's name from
// it, so each name must consist of letters, digits and underscores, and be unique in the suite.
void PrintTo(const DamagedSwitches& damage, std::ostream* out) {
  *out << damage.name;
}

// Runs once for each set of damaged preferences. RowShows reads the picture and RowIs reads the
// state behind it, and both answer in the same words, so that a test can compare them directly.
class SettingsAfterDamage : public Menu, public testing::WithParamInterface<DamagedSwitches> {
 protected:
  /// "on" or "off", or "torn" when the row's badge and its switch disagree.
  static std::string RowShows(const char* row) {
    // Lit means fully opaque: an icon caught halfway through a fade counts as unlit.
    const bool lit = Find({"Popups/Settings", row, "Badge/Icon"})->Get<Image>()->GetColor().a == 1;
    const bool on =
        Find({"Popups/Settings", row, "Switch"})->Get<Image>()->GetSprite()->Name() == "kit/SwitchOn";
    return lit != on ? "torn" : on ? "on" : "off";
  }

  /// Whether what the row controls is on: the option and its twin, or "torn" when they differ.
  static std::string RowIs(const char* row) {
    using ZNTOOL::MusicType;
    const std::string_view name = row;
    // Each row governs two stores: the option in PlayerData, and the audio or haptics setting that
    // takes effect. Any name other than "Music" and "Sound" is taken as the vibration row.
    const auto [option, twin] =
        name == "Music" ? std::pair(PlayerData::MusicEnabled(), AudioSave::GetAudio(MusicType::bgm))
        : name == "Sound"
            ? std::pair(PlayerData::SoundEnabled(), AudioSave::GetAudio(MusicType::sound))
            : std::pair(PlayerData::VibrateEnabled(), HapticFeedbackController::CurrentlyActive());
    return option != twin ? "torn" : twin ? "on" : "off";
  }
};

// Stores the damage before the menu is opened, so the game meets it as it starts. Whatever it
// makes of the numbers, the two stores must agree by the time the settings are shown.
TEST_P(SettingsAfterDamage, EveryRowShowsWhatItControlsAndEachTapFlipsIt) {
  for (const auto& [key, value] : GetParam().values) {
    Preferences::SetInt(key, value);
  }
  OpenMenu();
  Tap(Find({"Main", "Settings"}));
  for (const char* row : {"Music", "Sound", "Vibration"}) {
    const std::string before = RowIs(row);
    EXPECT_NE(before, "torn") << row;
    EXPECT_EQ(RowShows(row), before) << row;
    // Two taps take a row through both directions: one that begins "on" must read "off" after tap
    // 0 and "on" again after tap 1. A row that only ever switches one way fails on one of them.
    for (int tap = 0; tap < 2; ++tap) {
      Tap(Find({"Popups/Settings", row}));
      EXPECT_EQ(RowIs(row), tap == 0 ? (before == "on" ? "off" : "on") : before) << row << " tap " << tap;
      EXPECT_EQ(RowShows(row), RowIs(row)) << row << " tap " << tap;
    }
  }
}

// The suites differ in which rows are hit. AllAwry touches all three at once: 2 and 7 lie beyond 0
// and 1, and the two vibration keys hold 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Menu, SettingsAfterDamage,
    testing::Values(DamagedSwitches{"HapticsOutOfRange", {{"HapticsEnabled", 2}}},
                    DamagedSwitches{"MusicApart", {{"bgm", 0}, {"PlayerData:musicEnabled", 0}}},
                    DamagedSwitches{"SoundApart", {{"sound", 1}, {"PlayerData:soundEnabled", 1}}},
                    DamagedSwitches{"AllAwry",
                                    {{"bgm", 2},
                                     {"PlayerData:soundEnabled", 7},
                                     {"HapticsEnabled", 0},
                                     {"PlayerData:vibrateEnabled", 1}}}),
    testing::PrintToStringParamName());

TEST_F(Menu, AGameThatWasLeftSwitchedOffStartsSilent) {
  Preferences::SetInt("bgm", 1);
  Preferences::SetInt("sound", 1);
  PlayerData::SetSoundEnabled(false);
  PlayerData::SetMusicEnabled(false);
  OpenMenu();
  // TapOn adds no settling time, so the two seconds listened to begin right after the tap and
  // would catch a sound that it sets off.
  TapOn(Find({"Main", "Settings"}));
  EXPECT_LT(Listen(2).Peak(), 0.001);
}

// Shows the popup twice. The refusal goes first, while DidRate can still be expected to be false.
TEST_F(Menu, RateUsStopsTimeUntilItIsLeftByEitherWay) {
  OpenMenu();
  const Ref<SceneObject> popup = Find({"RateUs"});
  for (const bool rates : {false, true}) {
    popup->SetActive(true);
    // The popup needs a frame to come alive before the time scale can be read.
    RunFrames();
    EXPECT_EQ(Clock::TimeScale(), 0);
    Tap(popup->FindDescendant(rates ? "Rate" : "No"));
    // "No" closes the popup by itself, but "Rate" leads to a second step that is left by
    // "Continue". Time must run again after either.
    if (rates) {
      Tap(popup->FindDescendant("Continue"));
    }
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(PlayerData::DidRate(), rates);
  }
}

TEST_F(Menu, AnIngredientIsPaidForOnceAndOnlyWithCrystalsInHand) {
  OpenMenu();
  const std::string name = LevelAssets::PurchasableIngredients().at(0);
  const int price = LevelAssets::GetIngredient(name)->crystalPurchasePrice;
  const Ref<SceneObject> buy = Find({"IngredientPurchase", "Buy"});
  int bought = 0;
  int cancelled = 0;
  // Sets the purse first and then shows the offer. Both offers share the counters, so bought and
  // cancelled are totals over the whole test.
  const auto offer = [&](int crystals) {
    PlayerData::SetManaCrystals(crystals);
    UI_IngredientPurchase::Show(
        name, [&] { ++bought; }, [&] { ++cancelled; });
    RunSeconds(0.5);
  };

  offer(price);
  EXPECT_EQ(TextOf({"IngredientPurchase", "Buy"}), std::to_string(price) + " <<sprite=0>");
  // The purse shrinks after the offer is on the screen, so the price has to be checked again at
  // the tap: one crystal short must buy nothing.
  PlayerData::SetManaCrystals(price - 1);
  Tap(buy);
  EXPECT_FALSE(PlayerData::IsIngredientUnlocked(name));

  // Three times the price leaves enough for a second purchase. If the second tap were charged too,
  // the purse would hold one price and not two, and bought would be 2.
  offer(3 * price);
  Tap(buy);
  Tap(buy);
  EXPECT_TRUE(PlayerData::IsIngredientUnlocked(name));
  EXPECT_EQ(PlayerData::ManaCrystals(), 2 * price);
  EXPECT_EQ(bought, 1);
  Tap(Find({"IngredientPurchase", "Close"}));
  // One Close makes one cancellation. The refused tap and the new offer shown over the old one add
  // none.
  EXPECT_EQ(cancelled, 1);
}

TEST_F(Menu, TheOverviewLocksWhatHasNotBeenWon) {
  OpenMenu();
  const std::vector<std::string> names = LevelAssets::UnlockableIngredients();
  PlayerData::UnlockIngredient(names.at(1));
  Find({"IngredientsOverview"})->SetActive(true);
  const Ref<SceneObject> list = Find({"IngredientsOverview", "Content"});
  // The list has one child ahead of its entries, so names[i] is Child(i + 1). The count is
  // asserted first because the lines below index by that rule: Child(2) is names[1], the one
  // unlocked.
  ASSERT_EQ(list->ChildCount(), 1 + static_cast<int>(names.size()));
  EXPECT_TRUE(list->Child(1)->FindChild("Lock")->IsActive());
  EXPECT_FALSE(list->Child(2)->FindChild("Lock")->IsActive());
}

TEST_F(Menu, TheBestiaryScrollsToAPartialLastRowWithTheSameTwelveCells) {
  PlayerData::SetSelectedLevelIdx(1);
  const std::vector<IngredientGroup>& groups = LevelAssets::Instance()->ingredientGroups;
  // One combination is recorded so that the bestiary has a brew to show.
  PlayerData::CreatedBrewletCombination({groups[0].ingredients[0].name, groups[2].ingredients[0].name}, 0);
  OpenMenu();
  Tap(Find({"Main", "Beastiary"}));
  const Ref<UI_Beastiary> bestiary = CanvasController::GetPopup<UI_Beastiary>();
  // A precondition of the test: with three cells to a row, a remainder of 1 leaves a single cell
  // in the last row. If the content changes so that this fails, the checks below mean nothing.
  ASSERT_EQ(bestiary->TotalEntryCount() % 3, 1);

  const Ref<ScrollView> scroll = bestiary->Owner()->GetInChildren<ScrollView>();
  // Far more than the list is long, so the scroll comes to rest at its end.
  scroll->Turn(-1e6f);
  RunFrames(2);
  std::vector<float> bottoms;
  for (const auto& cell : bestiary->Owner()->GetAllInChildren<BeastiaryElement>()) {
    bottoms.push_back(cell->Get<UiRect>()->ScreenRect().y);
  }
  std::ranges::sort(bottoms);
  EXPECT_LE(bottoms.size(), 12u);
  // Sorted upwards, the first is the lowest cell on the screen. A neighbour in its row would have
  // the same y, so strictly less means it has none. The check after it makes sure that the cell's
  // lower edge is not below the viewport.
  EXPECT_LT(bottoms.at(0), bottoms.at(1)) << "the last cell is alone in its row";
  EXPECT_GE(bottoms.at(0), scroll->Viewport()->ScreenRect().y);
}

TEST_F(Menu, TheBestiarysModelsStartTheirIdleAfreshWhenTheirCellsAreSetUp) {
  PlayerData::SetSelectedLevelIdx(1);
  OpenMenu();
  Tap(Find({"Main", "Beastiary"}));
  // Lets the idles move on for a second, so that a model which merely went on playing would stand
  // at another time.
  RunSeconds(1);
  const Ref<UI_Beastiary> bestiary = CanvasController::GetPopup<UI_Beastiary>();
  // No frame runs between this call and the checks, so they see the animators just as the setup
  // left them.
  bestiary->ClickedSetPage(3);
  const std::vector<Ref<PrizeBody>> models = bestiary->Owner()->GetAllInChildren<PrizeBody>();
  ASSERT_FALSE(models.empty());
  for (const Ref<PrizeBody>& model : models) {
    EXPECT_EQ(model->anim->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(model->anim->NormalizedTime(), 1) << model->Name();
  }
}

TEST_F(Menu, TheBestiaryClosesWhereThereIsNoMainMenu) {
  PlayerData::SetSelectedLevelIdx(1);
  OpenMenu();
  Tap(Find({"Main", "Beastiary"}));
  Destroy(Find({"Main"}));
  // Lets the menu's destruction take effect before Close is tapped.
  RunFrames(1);
  Tap(Find({"Beastiary", "Close"}));
  EXPECT_FALSE(Find({"Beastiary"})->IsActive());
}

TEST_F(Menu, TheBestiaryOpensAtTheLastBrewsPageOrElseAtTheLastOneSeen) {
  OpenMenu();
  const Ref<SceneObject> bestiary = CanvasController::GetPopup<UI_Beastiary>()->Owner();
  // What the save holds before the bestiary opens, and the page that it must open at.
  struct Visit {
    int createdCount;
    int watchedPage;
    int openedPage;
  };
  // A brew of 3 wins over page 5 seen last, and a count of 0 lets the page seen decide. With
  // neither usable, as in {0, 0} and {-1, -2}, page 3 is the answer. A brew of 7 ingredients opens
  // page 5.
  for (const Visit& visit :
       {Visit{3, 5, 3}, {2, 5, 2}, {0, 1, 1}, {0, 4, 4}, {0, 0, 3}, {-1, -2, 3}, {7, 3, 5}}) {
    PlayerData::SetLastBrewletCreatedIngredientCount(visit.createdCount);
    PlayerData::SetLastWatchedBeastiaryPage(visit.watchedPage);
    bestiary->SetActive(true);
    RunFrames();
    EXPECT_EQ(PlayerData::LastWatchedBeastiaryPage(), visit.openedPage)
        << "after a brew of " << visit.createdCount << " and a visit to page " << visit.watchedPage;
    // The count is used up by the visit. If it stayed, the next opening would go to the same
    // brew's page again instead of the one seen last.
    EXPECT_LE(PlayerData::LastBrewletCreatedIngredientCount(), 0);
    // Switched off so that the next round's SetActive(true) is a real opening.
    bestiary->SetActive(false);
  }
}

TEST_F(Menu, ABrewSeenInTheBestiaryIsNotNewInAnotherOrder) {
  PlayerData::ShowAsNewInBeastiary({"Body", "Colour", "Horns", "Tail"});
  EXPECT_FALSE(PlayerData::ShouldShowAsNewInBeastiary({"Body", "Colour", "Tail", "Horns"}));

  // The brew is made with red and blue but marked as seen with red alone. That is enough for both
  // colours in another order, while green, which was in neither call, still makes the combination
  // new.
  PlayerData::CreatedBrewletCombination({"Body", "Red", "Blue", "Horns", "Tail", "Wings"}, 0);
  PlayerData::ShowAsNewInBeastiary({"Body", "Red", "Horns", "Tail", "Wings"});
  EXPECT_FALSE(PlayerData::ShouldShowAsNewInBeastiary({"Body", "Blue", "Red", "Wings", "Tail", "Horns"}));
  EXPECT_TRUE(PlayerData::ShouldShowAsNewInBeastiary({"Body", "Green", "Red", "Wings", "Tail", "Horns"}))
      << "it is listed under green, which has not been seen";
}

TEST_F(Menu, NoSequenceOfOpensAndClosesOfTheRealScreensLeavesTheBlockerUp) {
  using enum CanvasPanels;
  using enum CanvasPopups;
  OpenMenu();
  // A fixed seed, so a round that fails will fail again with the same moves.
  RandomStream random(3);
  // The upper bound of Int is excluded, which makes the number of choices the right bound for an
  // index.
  const auto anyOf = [&](auto... choices) {
    return std::array{choices...}[random.Int(0, sizeof...(choices))];
  };
  const auto panel = [&] { return anyOf(Main, Ingame, LevelSelect); };
  const auto popup = [&] {
    return anyOf(Settings, GameOver, AddMoreIngredients, IngredientPurchase, Beastiary);
  };
  // The two closing moves open another screen from their callback, so an opening can begin just as
  // a closing ends. The last move lets up to 14 frames pass, so that others land in the middle of
  // a transition.
  const std::vector<Action> moves{
      [&] { CanvasController::Open(panel()); },
      [&] { CanvasController::Open(popup()); },
      [&] { CanvasController::ClosePanel(panel(), [&] { CanvasController::Open(panel()); }); },
      [&] { CanvasController::ClosePopup(popup(), [&] { CanvasController::Open(popup()); }); },
      [&] { CanvasController::Instance()->CloseAllPanels(); },
      [&] { CanvasController::Instance()->CloseAllPopups(); },
      [&] { RunFrames(random.Int(1, 15)); },
  };
  const Ref<SceneObject> blocker = CanvasController::Instance()->interactionBlocker;
  int blockedRounds = 0;
  for (int round = 0; round < 100; ++round) {
    for (int move = random.Int(1, 8); move > 0; --move) {
      moves[random.Int(0, static_cast<int>(moves.size()))]();
    }
    // Counted before the screens settle. The total shows at the end that the rounds did put the
    // blocker up, without which the assertion below would prove nothing.
    blockedRounds += blocker->IsActive() ? 1 : 0;
    // 30 frames of 0.1 seconds give three seconds for the transitions to finish.
    RunFrames(30, 0.1);
    ASSERT_FALSE(blocker->IsActive()) << "round " << round;
  }
  EXPECT_GT(blockedRounds, 30);
}

}  // namespace
