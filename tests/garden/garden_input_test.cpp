/*
 * Plays a player's hand on the garden: input events are pushed at screen positions computed from
 * world points, and frames run so that the garden can react. The tests cover tapping, panning,
 * pinching, holding a Brewlet and dropping it on the bar, and they share the open garden of the
 * GardenTest fixture.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "garden/garden_test.h"
#include "garden/grid/garden_store.h"
#include "shell/screens/brewlet_element.h"
#include "support/pointer.h"

namespace {

class GardenHand : public GardenTest {
 protected:
  static Vec2 PixelOf(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }

  static void PickUp(Ref<GardenBrewlet> brewlet) {
    // The pointer goes down and is not released, so the Brewlet is still held when this returns. A
    // failed ASSERT leaves this helper alone; the calling test goes on.
    Input::Push(InputEvent::PointerDown(PixelOf(brewlet->Owner()->Position())));
    RunSeconds(0.1);
    ASSERT_EQ(brewlet->State(), BrewletState::Busy);
  }

  static std::vector<int> IdsOnBar() {
    std::vector<int> ids;
    for (const Ref<BrewletElement>& element : UI_Garden::Panel()->brewletElements) {
      ids.push_back(element->savedBrewlet->brewletId);
    }
    return ids;
  }
};

TEST_F(GardenHand, ATapSendsABrewletButADragPansUpToTheLimit) {
  AddShrub({0, 5}, 1000);
  const Ref<GardenPOI> rock = AddShrub({2, 2}, 10, ShrubType::Rock_01);
  const Ref<GardenBrewlet> brewlet = Drop({0, 4});
  TapAt(PixelOf(rock->CenterPosition() + kUp));
  RunFrames(2);
  EXPECT_EQ(brewlet->CurrentPOI(), rock);

  // Four strokes of 80% of the screen width each push the view past its limit, so the end position
  // is the limit itself: the world x of column -2.
  for (int stroke = 0; stroke < 4; ++stroke) {
    DragAcross(Screen::Size() * Vec2(0.1f, 0.3f), Screen::Size() * Vec2(0.9f, 0.3f));
    RunFrames(2);
  }
  EXPECT_NEAR(garden->view.WantedCamPos().x, garden->grid.GridPosToWorld(-2, 0).x, 0.2f);
}

TEST_F(GardenHand, APinchZoomsAndTheViewIsKeptButNotTheLens) {
  Input::Push(InputEvent::TouchDown(0, {100, 500}));
  Input::Push(InputEvent::TouchDown(1, {500, 500}));
  RunFrames(2);
  Input::Push(InputEvent::TouchMove(1, {400, 500}));
  RunFrames(2);
  // The fingers close from 400 to 300 pixels apart, a change of 100. Starting from 18, a screen
  // 1000 pixels high would give 18 + 5000 / 1000 = 23.
  const float zoom = 18 + 2 * 25 * 100 / Screen::Size().y;
  EXPECT_NEAR(garden->view.currentZoom, zoom, 0.001f);

  const float gardenLens = Camera::Main()->fieldOfView;
  garden->Owner()->SetActive(false);
  EXPECT_LT(Camera::Main()->fieldOfView, gardenLens);
  garden->Show();
  EXPECT_NEAR(garden->view.currentZoom, zoom, 0.001f);
}

TEST_F(GardenHand, AMoveOfTheCameraDropsTheHeldBrewlet) {
  const Ref<GardenBrewlet> brewlet = Drop({1, 1});
  PickUp(brewlet);
  // The pointer is still down here; the camera's move alone ends the hold.
  garden->FocusOnPosition(garden->grid.GridPosToWorld(4, 5));
  RunFrames(2);
  EXPECT_EQ(brewlet->State(), BrewletState::Idle);
}

TEST_F(GardenHand, AViewThatIsSentSomewhereComesToRest) {
  garden->FocusOnPosition(garden->grid.GridPosToWorld(4, 5));
  RunSeconds(4);
  const Vec3 rest = Camera::Main()->Owner()->Position();
  // The positions are compared exactly, so even a tiny remaining drift over these 30 frames fails.
  RunFrames(30);
  EXPECT_EQ(Camera::Main()->Owner()->Position(), rest);
}

TEST_F(GardenHand, TheBarTakesABrewletBackButOffersNoneOfTheOtherWorld) {
  const Ref<GardenBrewlet> brewlet = Drop({1, 1});
  const int id = brewlet->brewletData->brewletId;
  GardenGrid snow = GardenStore::Layout(1).value();
  // Places a saved Brewlet in world 1. It is in the same save but must not appear on this world's
  // bar.
  snow.brewlets.push_back(std::make_shared<BrewletData>());
  snow.brewlets.back()->brewletId = SaveBrewletOf({"Carrot"});
  GardenStore::SetEntry(1, snow.ToJson());
  // With no body it has no picture, but still an entry.
  const int bodiless = SaveBrewletOf({});

  PickUp(brewlet);
  // Drags the held Brewlet onto the bar without releasing the pointer; that is enough to take it
  // out of the grid.
  Input::Push(InputEvent::PointerMove({200, 40}));
  RunSeconds(0.3);
  EXPECT_TRUE(garden->grid.brewlets.empty());
  EXPECT_THAT(IdsOnBar(), testing::ElementsAre(id, bodiless));
}

}  // namespace
