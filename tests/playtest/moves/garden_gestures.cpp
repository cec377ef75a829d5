#include "playtest/moves/garden_gestures.h"

#include "engine/core/lists.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "foundation/save/player_data.h"
#include "garden/buildings/garden_portal.h"
#include "garden/screens/ui_garden.h"
#include "playtest/moves/brewing.h"
#include "shell/screens/brewlet_element.h"

namespace {

/// The garden ignores the pointer for a moment after it has moved the camera by itself.
constexpr float kLockSeconds = 0.6f;
constexpr float kTapSlack = 0.03f;
constexpr float kRestingPixels = 0.6f;
/// How far from the middle, as a share of the screen, is still near it.
const Vec2 kNearMiddle(0.25f, 0.18f);
const Vec2 kLongestDrag(0.3f, 0.2f);
/// From near the middle, as far as a finger can go.
const Vec2 kLongestShift(0.3f, 0.35f);

bool IsInTheWay() {
  // Whatever covers the garden covers its middle too, unless it is an arrow or a video button.
  const Ref<SceneObject> cover = Ui::ObjectAt(PixelAt(0.5f, 0.5f));
  return cover && !cover->GetInParent<GardenController>();
}

void WaitForCamera(Player& player) {
  Vec2 last(-1);
  const Vec3 mark = Garden().view.WantedCamPos();
  WaitInGarden(player, "the camera to come to rest", [&] {
    const bool isStill = Distance(std::exchange(last, PixelOf(mark)), PixelOf(mark)) < kRestingPixels;
    return isStill && Garden().view.SecondsSinceFocus() > kLockSeconds && !IsInTheWay();
  });
}

/// Near the middle of the screen, on no Brewlet.
Vec2 FreeSpot(Player& player) {
  while (true) {
    const Vec2 pixel = PixelAt(player.Chance().Float(0.35f, 0.65f), player.Chance().Float(0.4f, 0.65f));
    if (IsClear(pixel) && !GardenThingAt(pixel).As<GardenBrewlet>()) {
      return pixel;
    }
    ClearTheWay(player);
    player.Frame();
  }
}

/// Leaves the pointer down.
void PickUp(Player& player, Ref<GardenBrewlet> brewlet) {
  const auto tryOnce = [&] {
    player.Release();
    LookAt(player, brewlet->Owner()->Position());
    if (const std::optional<Vec2> pixel = PixelOn(brewlet, brewlet->Owner()->Position() + kUp * 0.7f)) {
      player.Press(*pixel);
    }
  };
  player.KeepOn(
      "a Brewlet to be picked up", tryOnce, [&] { return brewlet->State() == BrewletState::Busy; }, 60);
}

void DropOn(Player& player, Vec2Int cell) {
  // It is carried one unit above the ground.
  player.MoveTo(PixelOf(CenterOfCell(cell) + kUp), 0.25);
  player.Wait(0.1);
  player.Release();
  player.Wait(0.05);
}

/// Scrolls the bar to its start if need be.
Vec2 PixelOfFirstEntry(Player& player) {
  const auto pixel = [] { return PixelOf(UI_Garden::Panel()->brewletElements.front()->Owner()); };
  const auto isInReach = [&] {
    const Ref<SceneObject> under = Ui::ObjectAt(pixel());
    const Ref<BrewletElement> entry = under ? under->Get<BrewletElement>() : nullptr;
    return entry && !entry->disabled;
  };
  const auto scrollBack = [&] {
    ClearTheWay(player);
    player.Drag({PixelAt(0.15f, 0).x, pixel().y}, {PixelAt(0.6f, 0).x, pixel().y}, 0.2);
    player.Wait(0.6);
  };
  player.KeepOn("the first Brewlet on the bar", scrollBack, isInReach);
  return pixel();
}

void Travel(Player& player, const Action& setOff) {
  const int from = PlayerData::WorldIdx();
  const auto hasArrived = [from] { return PlayerData::WorldIdx() != from; };
  const auto tryOnce = [&] {
    setOff();
    player.WaitAWhile(hasArrived, 1);
  };
  player.KeepOn("the other world", tryOnce, hasArrived, 40);
  WaitForGarden(player);
}

}  // namespace

void EnterGarden(Player& player) {
  WaitForMainMenu(player);
  player.TapControl("Main/Garden");
  WaitForGarden(player);
}

void WaitForGarden(Player& player) {
  WaitInGarden(player, "the garden",
               [] { return IsGardenShown() && !IsShown("FadeToBlack") && !IsInTheWay(); });
}

void LeaveGarden(Player& player) {
  const auto leave = [&] {
    TapGardenButton(player, "Back");
    player.WaitAWhile([] { return !IsGardenShown(); }, 2);
  };
  player.KeepOn("the garden to close", leave, [] { return !IsGardenShown(); });
  WaitForMainMenu(player);
}

void CrossPortal(Player& player) {
  Travel(player, [&] { TapPoint(player, Garden().portalPOI); });
}

void SwitchWorld(Player& player) {
  Travel(player, [&] { TapGardenButton(player, "World"); });
}

void ClearTheWay(Player& player) {
  const auto dismiss = [&] {
    for (const char* way :
         {"AutoPlaquePanel/Close", "ChestReward/Collect", "BuildingProcessReward/Collect"}) {
      if (const std::optional<Vec2> pixel = TapPointOf(FindTappable(way))) {
        player.Tap(*pixel);
        break;
      }
    }
    player.Wait(0.2);
  };
  player.KeepOn("a clear view of the garden", dismiss, [] { return !IsInTheWay(); });
}

void WaitInGarden(Player& player, const std::string& what, const Player::Condition& condition,
                  double patience) {
  const auto pass = [&] {
    player.Frame();
    ClearTheWay(player);
  };
  player.KeepOn(what, pass, condition, patience);
}

void LookAt(Player& player, Vec3 point) {
  const auto offset = [point] { return (PixelOf(point) - PixelAt(0.5f, 0.5f)) / Screen::Size(); };
  const auto isNear = [&] { return glm::all(glm::lessThan(glm::abs(offset()), kNearMiddle)); };
  const auto pan = [&] {
    // By the way across the ground, since a point far away may lie behind the camera.
    const Vec3 middle = Garden().view.WantedCamPos();
    const Vec2 way =
        PixelOf(middle + ClampLength(point - middle, Garden().view.currentZoom / 4)) - PixelOf(middle);
    const Vec2 from = FreeSpot(player);
    const Vec2 reach = kLongestDrag * Screen::Size();
    const Vec2 stroke = glm::clamp(way * 0.7f, -reach, reach);
    // On a point of interest the first stretch still counts as a tap.
    const float slack = GardenThingAt(from) ? kTapSlack * Screen::Size().y : 0;
    player.Drag(from, from - stroke - Normalized(stroke) * slack, 0.15);
    player.Wait(0.25);
  };
  const auto isAimed = [&] {
    return Length(ProjectOnPlane(point - Garden().view.WantedCamPos(), kUp)) < Garden().view.currentZoom / 12;
  };
  const auto aim = [&] {
    // A point high above the ground can be aimed at and still not be near the middle.
    pan();
    player.KeepOn("the camera to turn to a point", pan, isAimed, 60);
    WaitForCamera(player);
  };
  WaitForCamera(player);
  player.KeepOn("a point to come into view", aim, isNear, 60);
}

void ShowAt(Player& player, Vec3 point, Vec2 share) {
  const auto offset = [&] { return Screen::Size() * share - PixelOf(point); };
  bool isAtBound = false;
  const auto pan = [&] {
    const Vec2 before = offset();
    const Vec2 from = FreeSpot(player);
    const Vec2 reach = kLongestShift * Screen::Size();
    // Half the way: a point above the ground moves farther on the screen than the ground does.
    const Vec2 stroke = glm::clamp(offset() / 2.0f, -reach, reach);
    // On a point of interest the first stretch still counts as a tap.
    const float slack = GardenThingAt(from) ? kTapSlack * Screen::Size().y : 0;
    player.Press(from);
    player.MoveTo(from + stroke + Normalized(stroke) * slack, 0.3);
    // Held still, so that the camera does not glide on.
    player.Wait(0.2);
    player.Release();
    WaitForCamera(player);
    // The camera stops short of the grid's ends.
    isAtBound = Length(offset() - before) < 0.5f;
  };
  const auto isThere = [&] { return isAtBound || Length(offset()) < 0.01f * Screen::Size().y; };
  player.KeepOn("a point to show where it is wanted", pan, isThere, 60);
}

void ZoomTo(Player& player, float distance) {
  const auto pinch = [&] {
    WaitForCamera(player);
    const float spread = Clamp((Garden().view.currentZoom - distance) / 50, -0.15f, 0.15f);
    const auto height = static_cast<float>(Screen::Height());
    // The fingers come down together, but the first may still be taken for a press on what is under it.
    const float gap = 0.2f * height;
    player.Pinch(FreeSpot(player) + Vec2(gap / 2, 0), gap, gap + spread * height, 0.2);
    player.Wait(0.3);
  };
  player.KeepOn(
      "the zoom", pinch, [=] { return std::abs(Garden().view.currentZoom - distance) < 1; }, 40);
  WaitForCamera(player);
}

void TapGardenButton(Player& player, const std::string& name) {
  const std::string path = "Panels/Garden/" + name;
  WaitInGarden(player, "the button " + name, [&] { return static_cast<bool>(FindTappable(path)); });
  player.Tap(*TapPointOf(FindTappable(path)));
}

bool TapPoint(Player& player, Ref<GardenPOI> point) {
  // A hidden area is tapped cell by cell.
  const bool isPlot = GardenController::IsPOICellType(point, CellType::HiddenBuilding);
  const Vec3 aim = (isPlot ? CenterOfCell(point->Cell()) : point->CenterPosition()) + kUp;
  std::optional<Vec2> pixel;
  const auto takeAim = [&] {
    LookAt(player, aim);
    pixel = PixelOn(point, aim);
  };
  player.KeepOn(
      "a clear tap on " + point->Name(), takeAim, [&] { return pixel || !point; }, 90);
  if (!point) {
    return false;
  }
  player.Tap(*pixel);
  // The tap counts in the frame after the release.
  player.Wait(0.05);
  return true;
}

Ref<GardenBrewlet> PlaceBrewlet(Player& player, Vec2Int cell) {
  const int placed = Count(Garden().brewlets);
  const auto pull = [&] {
    player.Release();
    LookAt(player, CenterOfCell(cell));
    const Vec2 from = PixelOfFirstEntry(player);
    player.Press(from);
    player.MoveTo({from.x, PixelAt(0, 0.4f).y}, 0.3);
  };
  player.KeepOn(
      "a Brewlet to come off the bar", pull, [=] { return Count(Garden().brewlets) > placed; }, 60);
  const Ref<GardenBrewlet> brewlet = Garden().brewlets.back();
  DropOn(player, cell);
  return brewlet;
}

void CarryBrewlet(Player& player, Ref<GardenBrewlet> brewlet, Vec2Int cell) {
  PickUp(player, brewlet);
  DropOn(player, cell);
}

void ReturnToBar(Player& player, Ref<GardenBrewlet> brewlet) {
  const auto carry = [&] {
    PickUp(player, brewlet);
    player.MoveTo(PixelAt(0.4f, 0.04f), 0.3);
    player.Wait(0.1);
    player.Release();
    player.Wait(0.3);
  };
  player.KeepOn(
      "a Brewlet to go back to the bar", carry, [&] { return !brewlet; }, 60);
}
