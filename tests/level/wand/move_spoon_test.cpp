/*
 * Listens to the mixing sound while the wand stirs: it starts with movement, not with the press,
 * and stops on release.
 */
#include "level/wand/move_spoon.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/input.h"
#include "level/brew_test.h"

namespace {

class MoveSpoonTest : public BrewTest {
 protected:
  static bool Mixing() { return Scenes::FindObject("mix_mixing")->Get<AudioSource>()->IsPlaying(); }

  // Goes out and back, with frames after each move so that the wand sees both.
  void DragOverThePot() {
    Input::Push(InputEvent::PointerMove(PixelOf(Vec3(1, 0, 0))));
    RunFrames(2);
    Input::Push(InputEvent::PointerMove(PixelOf(Vec3(0))));
    RunFrames(2);
  }
};

TEST_F(MoveSpoonTest, TheMixingSoundPlaysWhileDraggingAndOutlivesALevelLeftMidStir) {
  Begin("Level01");
  const Ref<IngredientBase> dewberry = OnShelf("Dewberry");
  // The ingredient is reported as ended directly, which leads to stirring without playing its
  // station.
  level->groupedIngredients->SetEnabled(false);
  level->EndedIngredient(dewberry);
  RunSeconds(1);
  ASSERT_TRUE(level->wand->IsStirring());

  Input::Push(InputEvent::PointerDown(PixelOf(Vec3(0))));
  RunFrames(2);
  EXPECT_FALSE(Mixing());
  DragOverThePot();
  EXPECT_TRUE(Mixing());
  Release();
  RunFrames(2);
  EXPECT_FALSE(Mixing());

  Input::Push(InputEvent::PointerDown(PixelOf(Vec3(0))));
  DragOverThePot();
  // The pointer is still down when the next level begins.
  ASSERT_TRUE(Mixing());
  // The cue plays on to its end: nothing stops it with the wand.
  Begin("Level02");
  EXPECT_TRUE(Mixing());
}

}  // namespace
