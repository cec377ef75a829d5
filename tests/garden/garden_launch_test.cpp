/*
 * Starts the scenes on a save prepared beforehand, and checks that goods stored in the garden grid
 * are moved to the player's data, not copied.
 */
#include "app/game_types.h"
#include "foundation/save/player_data.h"
#include "garden/grid/garden_store.h"
#include "support/scene_test.h"

namespace {

using GardenLaunch = SceneTest;

TEST_F(GardenLaunch, AnOldSavesGoodsMoveToThePlayerAndAnUnreadableGridIsLeftAlone) {
  RegisterGameTypes();
  GardenGrid old = GardenStore::Layout(0).value();
  old.inventory.SetRocks(5);
  old.inventory.SetWood(3);
  GardenStore::SetEntry(0, old.ToJson());
  // Text that does not parse must come through the launch unchanged.
  GardenStore::SetEntry(1, "{broken");

  // Kept, because loading Room replaces the current scene.
  Instantiate(Content::Template("UI/JQHTYSPanel"))->KeepAcrossScenes();
  Scenes::Load("Room");
  Scenes::Load("UI", SceneMode::Additive);
  RunFrames(5);
  EXPECT_EQ(PlayerData::Rocks(), 5);
  EXPECT_EQ(PlayerData::Wood(), 3);
  EXPECT_EQ(GardenStore::Peek(0)->inventory.Rocks(), 0);
  EXPECT_EQ(GardenStore::Entry(1), "{broken");
}

}  // namespace
