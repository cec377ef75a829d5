// Takes each of the eight rewarded offers twice: closed early for nothing, and then watched for one reward.

#include "playtest/moves/videos.h"

#include <cmath>

#include "app/desktop/placeholder_video.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "foundation/save/player_data.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_portal.h"
#include "garden/grid/garden_clock.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "garden/screens/upgrade_portal_canvas.h"
#include "level/ingredients/ingredient_base.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"
#include "playtest/moves/shelf.h"
#include "publisher/glue/ad_name.h"

using ZNTOOL::ADNAME;

namespace {

const Vec2Int kEggCell(2, 1);
constexpr int kLevelWithVideoIngredient = 7;
/// Enough for any building of the meadow. The portal takes crystals too, so it stays out of reach.
constexpr int kMaterials = 500;
constexpr int kLevelReward = 10;

/// The meadow without its free-standing shrubs, so that everything is in reach, and with the
/// chests dug out. Only one gem rock is left, as a Brewlet prefers those to all other work.
GardenGrid ClearedMeadow() {
  GardenGrid meadow = GardenStore::Layout(0).value();
  int gemRocks = 0;
  for (int x = 0; x < meadow.width; ++x) {
    for (int y = 0; y < meadow.height; ++y) {
      const CellData cell = *meadow.GetCell(x, y);
      if (cell.cellType == CellType::Shrub || (cell.cellType == CellType::PortalGem && ++gemRocks > 1)) {
        for (int part = 0; part < cell.size.x * cell.size.y; ++part) {
          meadow.SetCell(meadow.GetDefault(x + part % cell.size.x, y + part / cell.size.x));
        }
      } else if (cell.cellType == CellType::BuriedTreasure) {
        auto chest = FromJsonText<GardenBuriedTreasure::GardenBuriedTreasureCellData>(cell.data).value();
        chest.isReadyForClaiming = true;
        meadow.GetCell(x, y)->data = ToJsonText(chest);
        meadow.GetCell(x, y)->isReadyToExecute = false;
      }
    }
  }
  return meadow;
}

/// An egg lasts only a short while, so it is laid just before the launch that takes its offer.
void LayEgg() {
  GardenGrid meadow = GardenStore::Peek(0).value();
  CellData& cell = *meadow.GetCell(kEggCell);
  cell.cellType = CellType::Egg;
  cell.data = ToJsonText(GardenSuperCreatureEgg::EggData{
      .endTimeTick = GardenClock::FromNow(GardenSuperCreatureEgg::EggData::kSeconds)});
  GardenStore::SetEntry(0, meadow.ToJson());
}

void PrepareSave() {
  PlayerData::SetSelectedLevelIdx(kLevelWithVideoIngredient);
  PlayerData::SetCauldronLevel(1);
  PlayerData::SetManaCrystals(0);
  PlayerData::SetRocks(kMaterials);
  PlayerData::SetWood(kMaterials);
  GardenStore::SetEntry(0, ClearedMeadow().ToJson());
}

/// `ask` opens the offer's video, and `rewards` counts what it has earned so far.
void TakeOffer(Player& player, ADNAME position, const Action& ask, const std::function<int()>& rewards) {
  const std::string name = EnumName(position);
  const int before = rewards();
  for (const bool watches : {false, true}) {
    ask();
    player.WaitUntil("the video " + name, IsVideoShown, 2);
    player.Expect(Scenes::Find<PlaceholderVideo>()->Position() == name, "the video to be " + name);
    if (watches) {
      WatchVideo(player);
    } else {
      CloseVideoEarly(player);
    }
    player.Wait(1);
    player.Shot(ReplaceAll(name, "_", "-") + (watches ? "-watched" : "-closed"));
    const int earned = rewards() - before;
    player.Expect(earned == (watches ? 1 : 0),
                  Format("{0} from {1}, not {2}", watches ? "one reward" : "nothing", name, earned));
  }
}

void TakeOfferAt(Player& player, ADNAME position, Ref<GardenPOI> point, const std::function<int()>& rewards) {
  player.Expect(static_cast<bool>(point), "something that offers " + EnumName(position));
  TakeOffer(
      player, position, [&] { TapPoint(player, point); }, rewards);
}

template <class Kind>
Ref<Kind> AwaitWorkOn(Player& player, const std::string& what) {
  const auto find = [] {
    return FirstPoint<Kind>([](const Kind& point) { return point.baseData->isExecuting; });
  };
  WaitInGarden(
      player, "work on " + what, [&] { return static_cast<bool>(find()); }, 120);
  return find();
}

void TakeLevelOffers(Player& player) {
  WaitForMainMenu(player);
  StartLevel(player);
  const Ref<IngredientBase> lilyPad = FindOnShelf("LilyPad");
  TakeOffer(
      player, ADNAME::item_mfzs, [&] { player.Tap(BringIntoView(player, lilyPad->Owner())); },
      [] { return Count(PlayerData::UnlockedIngredients()); });
  Brew(player, {.ingredients = {"LilyPad"}});
  TakeOffer(
      player, ADNAME::double_mfzs, [&] { player.TapControl("GameOver/Double"); },
      [] { return PlayerData::ManaCrystals() / kLevelReward; });
  WaitForGarden(player);
}

int MinutesOfBoost() {
  const double seconds = GardenClock::SecondsUntil(GardenGrid::IncreaseWorkSpeedTime());
  return GardenGrid::IncreasedWorkSpeed() ? static_cast<int>(std::lround(seconds / 60)) : 0;
}

void TakeStandingOffers(Player& player) {
  TakeOffer(
      player, ADNAME::fast_mfzs, [&] { TapGardenButton(player, "Boost"); }, MinutesOfBoost);
  TakeOfferAt(player, ADNAME::pass_mfzs, Garden().portalPOI, UpgradePortalCanvas::AdNum);

  const int wands = Count(PlayerData::UnlockedWands());
  const auto chest = FirstPoint<GardenBuriedTreasure>([](const auto& point) { return point.data.isRV; });
  TakeOfferAt(player, ADNAME::box_mfzs, chest, [] { return -Garden().ChestCount(); });
  ClearTheWay(player);
  player.Expect(Count(PlayerData::UnlockedWands()) == wands + 1, "one wand from the chest");
}

void TakeWorkOffers(Player& player) {
  PlaceAllBrewlets(player);
  TakeOfferAt(player, ADNAME::dj_mfzs, AwaitWorkOn<GardenGemRock>(player, "a gem rock"),
              [] { return Count(Garden().portalPOI->data.collectedGems); });

  WaitInGarden(
      player, "a plot to be cleared", [] { return static_cast<bool>(FirstPoint<GardenBuilding>()); }, 300);
  TapPoint(player, FirstPoint<GardenBuilding>());
  TakeOfferAt(player, ADNAME::gift_mfzs, AwaitWorkOn<GardenBuilding>(player, "a building"),
              CountFinishedBuildings);
}

}  // namespace

void PlayVideos(Journey& journey) {
  journey.PrepareSave(PrepareSave);
  // The timed offer has its turn in the journey "screens".
  WriteHostSettings(journey, R"({"config": {"zdcp": 100000}})");
  journey.Launch([](Player& player) {
    TakeLevelOffers(player);
    TakeStandingOffers(player);
    TakeWorkOffers(player);
  });
  journey.PrepareSave(LayEgg);
  journey.Launch([](Player& player) {
    EnterGarden(player);
    const Ref<GardenSuperCreatureEgg> egg = FirstPoint<GardenSuperCreatureEgg>();
    LookAt(player, egg->CenterPosition());
    // The camera shows the buildings first, and a tap waits until it has.
    player.Wait(1);
    TakeOfferAt(player, ADNAME::upgrade_dj_mfzs, egg, [] { return Count(Garden().superCreatures); });
  });
}
