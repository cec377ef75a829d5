#include "app/game_types.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "garden/grid/garden_store.h"
#include "support/scene_test.h"

namespace {

using CellRecordsTest = SceneTest;

TEST_F(CellRecordsTest, AGridWithAnUnsoundRecordIsKeptAndTheLayoutIsPlayed) {
  RegisterGameTypes();
  const std::string whole = GardenStore::Layout(0).value().ToJson();
  // Most put digits before a number, which makes it one that names nothing.
  const std::pair<std::string, std::string> damages[] = {
      {R"("cellSize":2.0)", R"("cellSize":3e38)"},
      {R"("cellType":1,)", R"("cellType":77,)"},
      {R"(shrubType\":)", R"(shrubType\":77)"},
      {R"(shrubTypes\":[)", R"(shrubTypes\":[-1,)"},
      {R"(buildingType\":)", R"(buildingType\":77)"},
      {R"(gemType\":)", R"(gemType\":77)"},
      {R"(gemType\":)", R"(gemType\":[)"},
      // A portal is larger than the plot that would hide it.
      {R"(hiddenBuildingType\":1)", R"(hiddenBuildingType\":2)"},
  };
  int copy = 0;
  for (const auto& [sound, unsound] : damages) {
    const std::string damaged = ReplaceAll(whole, sound, unsound);
    ASSERT_NE(damaged, whole) << sound;
    GardenStore::SetEntry(0, damaged);
    EXPECT_TRUE(GardenStore::Load(0, {}).ToJson() == whole) << unsound;
    EXPECT_TRUE(Preferences::GetString("UnreadableGardenGrid0." + ToText(copy++)) == damaged) << unsound;
  }
}

}  // namespace
