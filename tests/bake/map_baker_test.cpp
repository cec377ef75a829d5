/*
 * Bakes one faulty map after another and expects exactly one error for each, with its reason.
 */
#include "bake/workshop.h"

namespace bake {
namespace {

using MapBakerTest = Workshop;

TEST_F(MapBakerTest, AFaultyMapIsRefusedWithItsReason) {
  // R covers two cells by two, so the first map lacks a corner. In the third, A hides something
  // where no shrub stands.
  const std::pair<std::string, std::string> faults[] = {
      {R"(["R R", "R ."])", "does not fill its size"},
      {R"([". .", "."])", "same number of cells"},
      {R"(["R R A", "R R ."])", "nothing grows"},
      {R"(["R R gA", "R R q"])", "\"q\""},
  };
  for (const auto& [rows, reason] : faults) {
    Put("world.map.json", R"({"legend": {".": {}, "g": {"shrub": "TallGrass"}, "A": {"hides": "Portal"},
        "R": {"shrub": "Rock_03_large", "size": [2, 2]}}, "rows": )" +
                              rows + "}");
    EXPECT_THAT(BakeTree(Source(""), Output("")).errors, testing::ElementsAre(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace bake
