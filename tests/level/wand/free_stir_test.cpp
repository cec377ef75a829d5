/*
 * Drags the pointer across the screen and checks where the spoon goes, how it leans, and that it
 * stays put after StopStirring.
 */
#include "level/wand/free_stir.h"

#include "level/brew_test.h"

namespace {

using FreeStirTest = BrewTest;

TEST_F(FreeStirTest, TheSpoonFollowsWithinItsLimitsUntilStopped) {
  Begin("Level01");
  const Ref<FreeStir> stir = Spawn(R"({
      "components": {"FreeStir": {"oldStirTool": "Stick", "spoon": "Spoon", "spoonRotationOffset": "Spoon"}},
      "children": {"Stick": {}, "Spoon": {"active": false}}})")
                                 ->Get<FreeStir>();
  // 400 pixels right and 30 up bring the hidden spoon into view and move it to x = 2, z = 0.5.
  Drag({100, 500}, {500, 530});
  EXPECT_TRUE(stir->spoon->IsActive());
  EXPECT_LT(Distance(stir->spoon->LocalPosition(), Vec3(2, 0, 0.5f)), 0.001f);
  EXPECT_LT(Angle(stir->spoon->LocalRotation(), Euler(4, 0, -15)), 0.1f);
  Release();

  stir->StopStirring();
  Drag({500, 500}, {100, 500});
  EXPECT_EQ(stir->spoon->LocalPosition().x, 2);
}

}  // namespace
