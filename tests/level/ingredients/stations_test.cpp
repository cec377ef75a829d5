/*
 * Plays the ingredient stations through simulated pointer input and checks fill, sound, position
 * and what lands in the cauldron. A test picks an ingredient, which starts a level and taps it on
 * the shelf, then presses, drags and lets frames run. Events take effect as frames run, so the
 * helpers that push input also step the game. Some of the checked state is static and outlives a
 * level, which the last test relies on to find leftovers.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/mesh_cut.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/save/player_data.h"
#include "level/brew_test.h"
#include "level/content/level_assets.h"
#include "level/flow/level_screens.h"
#include "level/ingredients/stations/cutting_ingredient.h"
#include "level/ingredients/stations/knife.h"
#include "level/ingredients/stations/mortar_breakable.h"
#include "level/ingredients/stations/mortar_ingredient.h"
#include "level/liquid/liquid.h"
#include "level/wand/move_spoon.h"
#include "support/pointer.h"
#include "support/test_meshes.h"

namespace {

// Half of a screen 540 wide and 960 tall; the sight test doubles x to get the width.
const Vec2 kMiddle(270, 480);
constexpr float kScreenHeight = 960;

class StationsTest : public BrewTest {
 protected:
  /// Starts a level with these on its first shelf, and taps the first of them.
  void Pick(const std::vector<std::string>& names) {
    // A reference into the shared assets, so the shelf is changed in place, and this has to happen
    // before the level begins.
    std::vector<IngredientId>& shelf = LevelAssets::Instance()->ingredientGroups[0].ingredients;
    shelf.clear();
    for (const std::string& name : names) {
      PlayerData::UnlockIngredient(name);
      shelf.push_back({{name}});
    }
    Begin("Level01");
    station = OnShelf(names[0]).As<StationIngredient>();
    TapAt(PixelOf(station));
    RunFrames(3);
  }

  void PickAndWait(const std::vector<std::string>& names) {
    Pick(names);
    RunSeconds(2);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(station->AwaitsPlayer());
  }

  static void Press(Vec2 pixel = kMiddle) {
    Input::Push(InputEvent::PointerDown(pixel));
    RunFrames(2);
  }

  static void MoveBy(Vec2 pixels) {
    // The target is relative to the pointer's present position, so the frame after it matters: a
    // second move pushed before it would start from the old place.
    Input::Push(InputEvent::PointerMove(Input::PointerPosition() + pixels));
    RunFrames();
  }

  /// Drags what is carried from the shelf to the pot. The pointer stays down.
  void CarryToPot() { Drag(PixelOf(ProjectOnPlane(Where(), kUp)), PixelOf(Vec3(0))); }

  Vec3 Where() const { return station->rb->Position(); }
  static float Fill() { return IngameDisplay()->wantedFill; }
  static bool IsSounding(const std::string& cue) {
    return Scenes::FindObject(cue)->Get<AudioSource>()->IsPlaying();
  }

  Ref<StationIngredient> station;
};

TEST_F(StationsTest, ABottlePoursOnlyWhileHeldOverThePotAndAddsExactlyItsVolume) {
  Pick({"Milk"});
  const float volume = level->liquid->wantedVolume;
  Press();
  RunSeconds(1);
  // Held away from the pot, the bottle stays upright and silent.
  EXPECT_NEAR(Angle(station->rb->Rotation(), Quat()), 0, 0.1f);
  EXPECT_FALSE(IsSounding("mix_pour"));
  Release();
  RunFrames(2);
  EXPECT_TRUE(Scenes::FindObject("pourLiquid"));

  CarryToPot();
  // The push of 900 pixels each way would carry the bottle far off, yet it stops 3.3 from the
  // middle of the pour area.
  MoveBy({900, -900});
  RunSeconds(0.8);
  EXPECT_NEAR(Length(ProjectOnPlane(Where() - level->pourArea->Position(), kUp)), 3.3f, 0.01f)
      << "the pour area holds it";
  EXPECT_TRUE(IsSounding("mix_pour"));
  Release();
  RunSeconds(3);
  // Letting go in mid-pour stops it part of the way; the bounds are wide because tilting takes
  // time too.
  EXPECT_THAT(Fill(), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f)));

  Press();
  RunSeconds(2.2);
  EXPECT_FLOAT_EQ(Fill(), 1);
  // The pour came in two parts, and together they still add 0.35, neither more nor less.
  EXPECT_NEAR(level->liquid->wantedVolume - volume, 0.35f, 1e-4f);
  RunSeconds(2);
  EXPECT_TRUE(station->IsDone());
  EXPECT_LT(Distance(Where(), station->Owner()->Parent()->Position()), 0.01f);
}

TEST_F(StationsTest, EachScoopTakesItsOwnDownwardDragHoweverFast) {
  Pick({"SkyDust"});
  CarryToPot();
  RunSeconds(2);
  MoveBy({0, -kScreenHeight});
  Release();
  Press();
  MoveBy({0, kScreenHeight});
  RunSeconds(1);
  EXPECT_THAT(MoveSpoon::objectsInCauldron, testing::IsEmpty()) << "the carrying press and an upward drag";

  // The first pass goes on with the press that has just dragged upwards, so a wrong way does not
  // spoil a press. The second drag in each pass adds nothing: one press gives one scoop, worth 0.5
  // here.
  for (const float fill : {0.5f, 1.0f}) {
    MoveBy({0, -2 * kScreenHeight});
    RunSeconds(0.1);
    MoveBy({0, -2 * kScreenHeight});
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Fill(), fill);
    Release();
    Press();
  }
  RunSeconds(2);
  EXPECT_TRUE(station->IsDone());
  EXPECT_EQ(MoveSpoon::objectsInCauldron.size(), 2u);
}

TEST_F(StationsTest, AVialThatIsLetGoOutOfSightComesBack) {
  Pick({"SkyDust"});
  const auto isInSight = [this] {
    const Vec2 pixel = PixelOf(Where());
    return pixel.x > 0 && pixel.x < 2 * kMiddle.x && pixel.y > 0 && pixel.y < kScreenHeight;
  };
  // The drag ends 530 pixels left of the screen with the pointer still down, so the vial is out of
  // sight until the release.
  Drag({530, 100}, {-530, 100});
  EXPECT_FALSE(isInSight()) << "nothing limits the carry itself";
  Release();
  RunSeconds(0.5);
  EXPECT_TRUE(isInSight());
}

TEST_F(StationsTest, AStrokeOnceBegunCutsAndAMissCountsToo) {
  Pick({"Carrot"});
  Press();
  RunSeconds(2.5);
  // One piece is the whole carrot, still uncut.
  EXPECT_EQ(CuttingIngredient::cutPieces.size(), 1u) << "a press from before the knife was ready";
  Release();

  // The tap is over at once, but the stroke it began runs to its end and makes the second piece.
  TapAt(kMiddle);
  RunSeconds(2);
  EXPECT_EQ(CuttingIngredient::cutPieces.size(), 2u);

  Press();
  MoveBy({-2000, 0});
  // 2000 pixels is several screen widths, so this is the limit of the knife's travel.
  EXPECT_FLOAT_EQ(Scenes::Find<Knife>()->Owner()->LocalPosition().x, -2);
  RunSeconds(2.6);
  EXPECT_TRUE(station->AwaitsPlayer()) << "the fifth stroke is still on its way up";
  RunSeconds(5);
  EXPECT_TRUE(station->IsDone());
  // Compared with the list of pieces and not with a number, since strokes that miss add no piece.
  EXPECT_EQ(MoveSpoon::objectsInCauldron.size(), CuttingIngredient::cutPieces.size());
}

TEST_F(StationsTest, EveryFoodForTheKnifeIsClosedAndStaysSoWhenCut) {
  for (const Ref<CuttingIngredient>& food : Content::Templates<CuttingIngredient>("Ingredients")) {
    SCOPED_TRACE(food->Name());
    MeshData rest = food->Owner()->FindChild("Model")->Get<MeshRenderer>()->GetMesh()->Data();
    // The cuts go from right to left and go on with the back half, so each plane still meets what
    // is left. The tilt changes with x, from 6.5 degrees at 1.3 to -6.5 at -1.3.
    for (const float x : {1.3f, 0.6f, 0.0f, -0.7f, -1.3f}) {
      const auto halves = CutMesh(rest, Plane::Through({x, 0, 0}, Euler(0, 5 * x, 0) * kRight), kWhite);
      ASSERT_TRUE(halves);
      EXPECT_TRUE(IsClosed(halves->front) && IsClosed(halves->back));
      rest = halves->back;
    }
  }
}

TEST_F(StationsTest, GratingCountsOnlyTheWayThatTheFoodReallyGoes) {
  PickAndWait({"Cheese"});
  Press();
  RunSeconds(1);
  EXPECT_EQ(Fill(), 0);
  MoveBy({kScreenHeight, 0});
  // Fill grows by 0.015 for each unit travelled. One push across a whole screen height counts as
  // 0.75 units, and all 21 pushes together as 3, because the food has by then reached its end.
  EXPECT_FLOAT_EQ(Fill(), 0.75f * 0.015f);
  for (int frame = 0; frame < 20; ++frame) {
    MoveBy({kScreenHeight, 0});
  }
  EXPECT_FLOAT_EQ(Fill(), 3 * 0.015f);
  EXPECT_TRUE(IsSounding("mix_grind"));
  Release();
  EXPECT_FALSE(IsSounding("mix_grind"));
}

TEST_F(StationsTest, AMeltNeedsTheFlameToBeginThenGoesOnAndBringsTheShelfBack) {
  PickAndWait({"Chocolate", "Ice"});
  const auto surfaceOf = [](Ref<IngredientBase> pan) {
    return pan->Owner()->FindChild("Content")->Get<MeshRenderer>()->SharedMaterial()->GetVector("_Plane").w;
  };
  RunSeconds(3);
  EXPECT_EQ(Fill(), 0);
  // If the pans shared one material, both would read the same plane and the difference would be 0.
  EXPECT_GT(surfaceOf(station), surfaceOf(OnShelf("Ice")) + 4) << "each pan has its own surface";

  Press();
  MoveBy({0, -400});
  RunSeconds(2);
  // Dragging down lowers the pan to the flame at height 2; released, it rises to 4.5 and goes on
  // melting.
  EXPECT_NEAR(Where().y, 2, 0.01f);
  EXPECT_NEAR(Fill(), 0.5f, 0.03f);
  Release();
  RunSeconds(2);
  EXPECT_NEAR(Where().y, 4.5f, 0.01f);
  RunSeconds(16);
  EXPECT_TRUE(station->IsDone());
  EXPECT_NEAR(level->groupedIngredients->Owner()->Position().z,
              level->Owner()->FindDescendant("IngredientAnimation/Table")->Position().z, 0.01f);
}

TEST_F(StationsTest, ThePestleBreaksOnlyWhileHeldAndSoundsWithEachStroke) {
  PickAndWait({"Amethyst"});
  RunSeconds(2);
  EXPECT_EQ(MortarBreakable::awakeBreakables.size(), 1u);

  const Ref<SceneObject> pestle = Scenes::FindAllWithTag("Pestle").at(0);
  Press();
  int strokesHeard = 0;
  for (int frame = 0; frame < 130; ++frame) {
    // Read before MoveBy, which runs a frame, so that a stroke counts once, when its sound starts,
    // and not for each frame that it lasts.
    const bool wasSounding = IsSounding("mix_crush");
    MoveBy({frame < 40 ? 20.0f : -20.0f, 0});
    strokesHeard += IsSounding("mix_crush") && !wasSounding ? 1 : 0;
    ASSERT_LT(Length(ProjectOnPlane(pestle->Position() - Where(), kUp)), 0.91f);
  }
  EXPECT_EQ(strokesHeard, 3);
  EXPECT_GT(MortarBreakable::awakeBreakables.size(), 5u);

  Release();
  const float kept = Fill();
  RunSeconds(1);
  // Exact equality: nothing may be crushed while the pestle is free.
  EXPECT_EQ(Fill(), kept);
  Press();
  RunSeconds(3);
  EXPECT_LT(Distance(pestle->Position(), Where()), 2.1f) << "the pestle travels in its bowl";
  RunSeconds(7);
  EXPECT_TRUE(station->IsDone());
  EXPECT_EQ(MoveSpoon::objectsInCauldron.size(), MortarBreakable::awakeBreakables.size());
  EXPECT_TRUE(pestle->IsSelfOrDescendantOf(level->Owner()));
}

TEST_F(StationsTest, ALevelMayBeLeftAtAnyMomentOfAStation) {
  // Each Pick begins a new level over the last station, in whatever state it was left: 6 foods at
  // 3 moments make 18 interruptions. The wait before the carry is capped at 2 seconds.
  for (const std::string name : {"Milk", "SkyDust", "Carrot", "Cheese", "Chocolate", "Amethyst"}) {
    for (const double seconds : {0.1, 1.5, 4.5}) {
      Pick({name});
      RunSeconds(std::min(seconds, 2.0));
      CarryToPot();
      RunSeconds(seconds);
      Release();
    }
  }
  Begin("Level01");
  RunSeconds(5);
  // A static flag, so a crush that was cut off would still show here if nothing reset it.
  EXPECT_FALSE(MortarIngredient::isCrushing);
  EXPECT_THAT(Scenes::FindAllWithTag("Pestle"), testing::IsEmpty());
}

}  // namespace
