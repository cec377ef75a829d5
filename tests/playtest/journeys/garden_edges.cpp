// Brewlets at work in the garden's outer columns, with the widget over their work at the screen's edge: at
// the closest zoom, halfway and the widest, at 9:16, 3:4 and 9:21. The widget is drawn, and every widget that
// is drawn shows whole.

#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/keep_clear.h"
#include "garden/poi/garden_shrub.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"
#include "playtest/moves/prepared_saves.h"

namespace {

constexpr float kClosest = 5;
constexpr float kHalfway = 22.5f;
constexpr float kWidest = 40;

/// The shrub of that column with the longest job that a Brewlet could start on, so that the job lasts while
/// the camera turns to it.
Ref<GardenShrub> WorkIn(int column) {
  Ref<GardenShrub> longest;
  for (const Ref<GardenShrub>& shrub : PointsOf<GardenShrub>(
           [&](GardenShrub& it) { return it.Cell().x == column && !it.IsMultiCell() && it.IsWorkable(); })) {
    if (!longest || shrub->baseData->executeDuration > longest->baseData->executeDuration) {
      longest = shrub;
    }
  }
  return longest;
}

/// Every piece of every widget over the garden that is drawn must be whole on the screen. Gives how many are.
int ExpectWidgetsWhole(Player& player, const std::string& where) {
  const Camera& viewer = *Camera::Main();
  const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
  int inSight = 0;
  for (const Ref<KeepClear>& widget : Scenes::FindAll<KeepClear>()) {
    for (const Ref<Graphic>& graphic : widget->Owner()->GetAllInChildren<Graphic>()) {
      const Rect rect = KeepClear::ScreenRectOf(*graphic, viewer);
      const bool isDrawn = graphic->GetColor().a > 0 &&
                           viewer.WorldToScreenPoint(graphic->Owner()->Position()).z > viewer.nearClip;
      if (!isDrawn || !rect.Overlaps(screen)) {
        continue;
      }
      ++inSight;
      const Rect shown = rect.Intersection(screen);
      const bool isWhole = shown.width >= rect.width - 1 && shown.height >= rect.height - 1;
      player.Expect(isWhole, where + ": " + graphic->Owner()->Name() + " of a widget whole on the screen");
    }
  }
  player.Say(Format("{0}: {1} pieces of widgets in sight", where, inSight));
  return inSight;
}

/// Where the widget over a point of interest is put, before it is kept clear of anything.
Vec3 WidgetOver(Ref<GardenPOI> point) {
  const Vec3 centre = point->CenterPosition();
  for (const Ref<KeepClear>& widget : Scenes::FindAll<KeepClear>()) {
    const Vec3 putAt = widget->Owner()->Parent()->Position();
    if (widget->IsRunning() && Length(ProjectOnPlane(putAt - centre, kUp)) < 0.5f) {
      return putAt;
    }
  }
  throw Stuck("no widget over the point of interest");
}

/// Drops a Brewlet on a shrub of the column, and gives it once it is at work. In a crowded garden it lands on
/// the empty cell nearest the shrub, and may find other work on its way.
Ref<GardenBrewlet> StartWorkIn(Player& player, int column) {
  const Ref<GardenShrub> shrub = WorkIn(column);
  player.Expect(static_cast<bool>(shrub), "a shrub to work in column " + ToText(column));
  const Ref<GardenBrewlet> brewlet = PlaceBrewlet(player, shrub->Cell());
  WaitInGarden(player, "work on the shrub", [&] { return brewlet->State() == BrewletState::ExecutingPOI; });
  return brewlet;
}

/// Sets a Brewlet to work from a shrub of the column, and shows the widget over its work at the screen's edge
/// on that side. The camera stops short of the grid's far and near ends, so the widget moves little up or
/// down.
void WatchWorkAtTheEdge(Player& player, int column, float across, const std::string& where) {
  constexpr int kTries = 6;
  const Ref<GardenBrewlet> brewlet = StartWorkIn(player, column);
  for (int tries = 1;; ++tries) {
    const Vec3 widget = WidgetOver(brewlet->CurrentPOI());
    LookAt(player, brewlet->CurrentPOI()->CenterPosition());
    ShowAt(player, widget, {across, Clamp(PixelOf(widget).y / Screen::Size().y, 0.35f, 0.8f)});
    if (ExpectWidgetsWhole(player, where) > 0) {
      break;
    }
    // Work that ends while the camera turns takes its bar with it, and the Brewlet soon finds other work.
    player.Expect(tries < kTries, where + ": the work's bar in sight");
    WaitInGarden(player, "other work", [&] { return brewlet->State() == BrewletState::ExecutingPOI; });
  }
  player.Shot(where);
}

void LookAlongTheEdges(Player& player) {
  WaitForMainMenu(player);
  EnterGarden(player);
  WaitForGarden(player);
  const int lastColumn = Garden().grid.width - 1;
  // A Brewlet for each view, of the dozen on the bar: the sides take turns.
  bool isLeft = true;
  for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(720, 960), Vec2Int(540, 1260)}) {
    player.Resize(size.x, size.y);
    for (const float zoom : {kClosest, kHalfway, kWidest}) {
      ZoomTo(player, zoom);
      const std::string view =
          Format("{0}x{1}-zoom-{2}-{3}", size.x, size.y, zoom, isLeft ? "left" : "right");
      WatchWorkAtTheEdge(player, isLeft ? 0 : lastColumn, isLeft ? 0.02f : 0.98f, view);
      isLeft = !isLeft;
    }
  }
}

}  // namespace

void PlayGardenEdges(Journey& journey) {
  journey.PrepareSave(PrepareWellOffPlayer);
  journey.Launch(LookAlongTheEdges);
}
